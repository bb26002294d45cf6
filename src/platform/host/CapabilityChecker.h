#pragma once

namespace tolm {

/// What this machine is up to; a `Service`.
class CapabilityChecker {
 public:
  virtual ~CapabilityChecker() = default;

  virtual bool TestCanDownload() const = 0;
  virtual bool TestCanStream() const = 0;
  virtual bool isSlowDevice() const = 0;
};

}  // namespace tolm
