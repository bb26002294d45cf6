#pragma once

#include <string>

namespace tolm {

/// What analytics reports about the machine.
class SystemInfo {
 public:
  struct Hardware {
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVersion;
    bool graphicsMultiThreaded = false;
    int processorCount = 0;
    int processorFrequency = 0;  ///< MHz.
    std::string processorType;
    int systemMemorySize = 0;  ///< MiB.
    std::string deviceType;
    std::string headsetModel;
    std::string loadedDeviceName;
  };

  struct Battery {
    float level = -1;                ///< 0 to 1, or -1 without a battery.
    std::string status = "Unknown";  ///< Or "Charging", "Discharging", "NotCharging", "Full".
  };

  virtual ~SystemInfo() = default;

  virtual Hardware GetHardware() = 0;
  virtual Battery GetBattery() = 0;
};

}  // namespace tolm
