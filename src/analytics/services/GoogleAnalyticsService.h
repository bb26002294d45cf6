#pragma once

#include "analytics/services/AdapterEventManager.h"

namespace tolm {

/// Sends the events of the bus to Google Analytics as hits.
class GoogleAnalyticsService {
 public:
  static GoogleAnalyticsService& instance();

  void Init();

  static bool ValidTrackingCode();
  /// The event's texts and whole numbers, as texts.
  static TextMap ParseEventParams(const EventParam& ep);
  /// `interval` is in seconds; one that is not above 0 comes from a timer that never started.
  void LogTiming(const std::string& category, const std::string& eventName, float interval,
                 const std::string& label) const;

  // One handler for each event of the bus, in the order in which they are subscribed. Each does
  // nothing until the plug-in is set up, and reads the event as `ParseEventParams` gives it.
  void AppSignUp(const EventParam& ep);
  void AppSignIn(const EventParam& ep);
  void AppSignOut(const EventParam& ep);
  void AppError(const EventParam& ep);
  void AppOpen(const EventParam& ep);
  void AppClose(const EventParam& ep);
  void AppNewDevice(const EventParam& ep);
  void AppReturningDevice(const EventParam& ep);
  void AppEvent(const EventParam& ep);
  void StartTimer(const EventParam& ep);
  void EndTimer(const EventParam& ep);
  void AppVolumeUp(const EventParam& ep);
  void AppVolumeDown(const EventParam& ep);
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
  /// Google Analytics is not told of the frame rate.
  void FPS(const EventParam&) {}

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
