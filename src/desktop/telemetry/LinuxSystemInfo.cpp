/*
 * Describes the machine for telemetry, joining graphics names handed in by the caller with
 * processor facts from /proc/cpuinfo and the battery listed in sysfs. A file or field that cannot
 * be found there yields an empty text or zero, not an error. Hardware is read afresh on each call,
 * while the battery reading is kept for a minute.
 */
#include "desktop/telemetry/LinuxSystemInfo.h"

#include <unistd.h>

#include <thread>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

std::string ReadValue(const std::filesystem::path& file) {
  return std::string(Trim(ReadFile(file).value_or("")));
}

/// The value of the first line "name : value".
std::string_view Field(std::string_view text, std::string_view name) {
  // A missing name makes the inner find return npos, and searching for the colon from there finds
  // nothing either.
  const std::size_t colon = text.find(':', text.find(name));
  if (colon == std::string_view::npos) return "";
  return Trim(text.substr(colon + 1, text.find('\n', colon) - colon - 1));
}

SystemInfo::Battery ReadBattery() {
  std::error_code ignored;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& supply :
       std::filesystem::directory_iterator("/sys/class/power_supply", ignored)) {
    if (!supply.path().filename().native().starts_with("BAT")) continue;
    const auto percent = ParseFloat(ReadValue(supply.path() / "capacity"));
    if (!percent) continue;
    const std::string status = ReadValue(supply.path() / "status");
    if (status.empty()) return {*percent / 100};
    // A capacity of 85 becomes 0.85. The first battery with a readable capacity is the one
    // reported.
    return {*percent / 100, status == "Not charging" ? "NotCharging" : status};
  }
  return {};
}

}  // namespace

SystemInfo::Hardware LinuxSystemInfo::GetHardware() {
  // Field returns views into this string, so it has to outlive the calls below.
  const std::string processors = ReadValue("/proc/cpuinfo");
  return {
      .graphicsDeviceName = renderer,
      .graphicsDeviceType = "OpenGLCore",
      .graphicsDeviceVersion = version,
      .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
      .processorFrequency = static_cast<int>(ParseFloat(Field(processors, "cpu MHz")).value_or(0)),
      .processorType = std::string(Field(processors, "model name")),
      .systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
      .deviceType = "Desktop",
      .headsetModel = "Window",
      .loadedDeviceName = "Window",
  };
}

SystemInfo::Battery LinuxSystemInfo::GetBattery() {
  // It goes with every event, and asking the firmware can take milliseconds.
  const auto now = std::chrono::steady_clock::now();
  // The first call always reads, because the time point starts at the clock's epoch.
  if (now >= batteryStaleAt) {
    battery = ReadBattery();
    batteryStaleAt = now + std::chrono::minutes(1);
  }
  return battery;
}

}  // namespace tolm
