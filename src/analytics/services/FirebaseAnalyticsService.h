#pragma once

#include <string>
#include <string_view>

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
  /// The first `maxLength` characters, or the whole of a shorter text.
  static std::string Truncate(std::string_view value, int maxLength);

  static void LogEvent(const std::string& name, const EventParam& ep);

  // One handler for each event of the bus that Firebase hears, in the order in which they are
  // subscribed.
  void AppSignUp(const EventParam& ep);
  void AppSignIn(const EventParam& ep);
  void AppSignOut(const EventParam& ep);
  void AppError(const EventParam& ep);
  void AppOpen(const EventParam& ep);
  void AppClose(const EventParam& ep);
  void AppNewDevice(const EventParam& ep);
  void AppReturningDevice(const EventParam& ep);
  void AppEvent(const EventParam& ep);
  void ContentEvent(const EventParam& ep);
  void ContentStart(const EventParam& ep);
  void ContentFinish(const EventParam& ep);
  void ContentExit(const EventParam& ep);
  void ContentReplay(const EventParam& ep);
  void ContentPlay(const EventParam& ep);
  void ContentPause(const EventParam& ep);
  void ContentSeekFrom(const EventParam& ep);
  void ContentSeekTo(const EventParam& ep);
  void ContentStream(const EventParam& ep);
  void ContentDownloadStart(const EventParam& ep);
  void ContentDownloadEnd(const EventParam& ep);
  void ContentFurthestWatched(const EventParam& ep);
  void ContentPercentPlayed(const EventParam& ep);
  void SetKavrinId(const EventParam& ep);
  void SetUserId(const EventParam& ep);
  void AppClick(const EventParam& ep);
  void AppSearch(const EventParam& ep);
  void CategorySelect(const EventParam& ep);
  void LogScreen(const EventParam& ep);
  void RegisterProperty(const EventParam& ep);
  /// Not on the bus: a download is logged by its start and its end.
  void ContentDownload(const EventParam& ep);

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
