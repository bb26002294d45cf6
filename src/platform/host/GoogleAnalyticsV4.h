#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tolm {

struct EventHitBuilder {
  std::string eventCategory;
  std::string eventAction;
  std::optional<std::string> eventLabel;
  std::optional<std::int64_t> eventValue;
  std::map<int, std::string> customDimensions;
};

struct TimingHitBuilder {
  std::string timingCategory;
  std::int64_t timingInterval = 0;  ///< Milliseconds.
  std::string timingName;
  std::string timingLabel;
};

/// The Google Analytics plug-in. Until it is started it sends nothing.
class GoogleAnalyticsV4 {
 public:
  enum class DebugMode { ERROR, WARNING, INFO, VERBOSE };

  virtual ~GoogleAnalyticsV4() = default;

  // Read by `Start`.
  std::string androidTrackingCode;
  std::string IOSTrackingCode;
  std::string otherTrackingCode;
  std::string productName;
  std::string bundleIdentifier;
  std::string bundleVersion;
  DebugMode logLevel = DebugMode::WARNING;
  bool anonymizeIP = false;
  bool sendLaunchEvent = false;
  bool dryRun = false;
  int dispatchPeriod = 60;

  virtual void Start() = 0;
  virtual void LogEvent(const EventHitBuilder& hit) = 0;
  virtual void LogScreen(const std::string& screenName) = 0;
  virtual void LogTiming(const TimingHitBuilder& hit) = 0;
  /// The session ends with the next hit.
  virtual void StopSession() = 0;
};

}  // namespace tolm
