#pragma once

#include "analytics/services/AdapterEventManager.h"
#include "platform/host/FirebaseAnalytics.h"

namespace tolm {

/// Logs the events of the bus with Firebase Analytics.
class FirebaseAnalyticsService {
 public:
  static FirebaseAnalyticsService& instance();

  void Init();

  /// A name in title case, without blanks and at most 24 characters long.
  static std::string ProcessForFirebase(std::string_view value);
  static std::vector<FirebaseAnalytics::Parameter> ParseAppParams(const EventParam& ep);

  static void LogEvent(const std::string& name, const EventParam& ep);
  /// Not on the bus: a download is logged by its start and its end.
  static void ContentDownload(const EventParam& ep) { LogEvent("ContentDownload", ep); }

 private:
  static void InitUserProperties();

  Ref<SceneObject> adapterObject;
};

/// What Firebase Analytics makes of each event of the bus.
class FirebaseAnalyticsEventManager : public AdapterEventManager {
 private:
  std::vector<BusHandler> Handlers() override;
};

}  // namespace tolm
