#pragma once

#include <string>
#include <string_view>

#include "analytics/services/AdapterEventManager.h"
#include "analytics/settings/MixpanelSettings.h"

namespace tolm {

/// Tracks the events of the bus with Mixpanel.
class MixpanelService {
 public:
  static MixpanelService& instance();

  void Init();

  /// Warns of what is wrong with the tokens, and answers whether tracking can go ahead.
  static bool ValidToken(const MixpanelSettings& mixpanelSettings);
  /// The event's time, texts and whole numbers, and the state of the battery.
  static Mixpanel::Properties ParseAppParams(const EventParam& ep);
  /// The first `maxLength` characters, or the whole of a shorter text.
  static std::string Truncate(std::string_view value, int maxLength);
  static void ResetUserId();

  // One handler for each event of the bus, in the order in which they are subscribed.
  void AppSignUp(const EventParam& ep);
  void AppSignIn(const EventParam& ep);
  void AppSignOut(const EventParam& ep);
  void AppError(const EventParam& ep);
  void AppOpen(const EventParam& ep);
  void AppClose(const EventParam& ep);
  void AppEvent(const EventParam& ep);
  void AppNewDevice(const EventParam& ep);
  void AppReturningDevice(const EventParam& ep);
  void StartTimer(const EventParam& ep);
  void EndTimer(const EventParam& ep);
  void AppVolumeUp(const EventParam& ep);
  void AppVolumeDown(const EventParam& ep);
  void FPS(const EventParam& ep);
  void ContentEvent(const EventParam& ep);
  void ContentStart(const EventParam& ep);
  void ContentFinish(const EventParam& ep);
  void ContentExit(const EventParam& ep);
  void ContentReplay(const EventParam& ep);
  void ContentPlay(const EventParam& ep);
  void ContentPause(const EventParam& ep);
  void ContentBufferStart(const EventParam& ep);
  void ContentBufferEnd(const EventParam& ep);
  void ContentSeekFrom(const EventParam& ep);
  void ContentSeekTo(const EventParam& ep);
  void ContentStream(const EventParam& ep);
  /// A download's start is tracked by this, and timed by the next.
  void ContentDownload(const EventParam& ep);
  void ContentDownloadStart(const EventParam& ep);
  void ContentDownloadEnd(const EventParam& ep);
  void ContentFurthestWatched(const EventParam& ep);
  void ContentPercentPlayed(const EventParam& ep);
  void SetUserId(const EventParam& ep);
  void SetKavrinId(const EventParam& ep);
  void AppClick(const EventParam& ep);
  void AppSearch(const EventParam& ep);
  void CategorySelect(const EventParam& ep);
  void SetAppStore(const EventParam& ep);
  void LogScreen(const EventParam& ep);
  void RegisterProperty(const EventParam& ep);
  void ContentCanceled(const EventParam& ep);

 private:
  static void InitMixpanel();

  Ref<SceneObject> adapterObject;
};

/// What Mixpanel makes of each event of the bus.
class MixpanelEventManager : public AdapterEventManager {
 private:
  std::vector<BusHandler> Handlers() override;
};

}  // namespace tolm
