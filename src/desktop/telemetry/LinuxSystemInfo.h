#pragma once

#include <chrono>
#include <optional>

#include "platform/host/SystemInfo.h"

namespace tolm {

/// Reads the machine's facts from /proc and /sys, when they are first asked for.
class LinuxSystemInfo : public SystemInfo {
 public:
  /// The two names are OpenGL's own.
  LinuxSystemInfo(std::string renderer, std::string version)
      : renderer(std::move(renderer)), version(std::move(version)) {}

  Hardware GetHardware() override;
  Battery GetBattery() override;

 private:
  const std::string renderer;
  const std::string version;
  Battery battery;
  std::chrono::steady_clock::time_point batteryStaleAt;
};

}  // namespace tolm
