#pragma once

#include "analytics/services/AdapterEventManager.h"

namespace tolm {

/// Sends the events of the bus to Google Analytics as hits.
class GoogleAnalyticsService {
 public:
  static GoogleAnalyticsService& instance();

  void Init();
  /// False without a tracking code; the handlers then do nothing.
  bool AnalyticsEnabled() const { return analyticsEnabled; }

  static bool ValidTrackingCode();
  /// The event's texts and whole numbers, as texts.
  static TextMap ParseEventParams(const EventParam& ep);
  /// `interval` is in seconds; one that is not above 0 comes from a timer that never started.
  void LogTiming(const std::string& category, const std::string& eventName, float interval,
                 const std::string& label) const;

 private:
  void InitGA();

  Ref<SceneObject> adapterObject;
  bool analyticsEnabled = false;
};

/// What Google Analytics makes of each event of the bus.
class GoogleAnalyticsEventManager : public AdapterEventManager {
 private:
  std::vector<BusHandler> Handlers() override;
};

}  // namespace tolm
