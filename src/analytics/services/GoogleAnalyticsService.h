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

  // One handler for each event of the bus, in the order in which they are subscribed. Each reads
  // the event as `ParseEventParams` gives it, and is called only while analytics is enabled.
  void AppSignUp(TextMap& texts);
  void AppSignIn(TextMap& texts);
  void AppSignOut(TextMap& texts);
  void AppError(TextMap& texts);
  void AppOpen(TextMap& texts);
  void AppClose(TextMap& texts);
  void AppNewDevice(TextMap& texts);
  void AppReturningDevice(TextMap& texts);
  void AppEvent(TextMap& texts);
  void StartTimer(TextMap& texts);
  void EndTimer(TextMap& texts);
  void AppVolumeUp(TextMap& texts);
  void AppVolumeDown(TextMap& texts);
  void ContentEvent(TextMap& texts);
  void ContentStart(TextMap& texts);
  void ContentFinish(TextMap& texts);
  void ContentExit(TextMap& texts);
  void ContentReplay(TextMap& texts);
  void ContentPlay(TextMap& texts);
  void ContentPause(TextMap& texts);
  void ContentBufferStart(TextMap& texts);
  void ContentBufferEnd(TextMap& texts);
  void ContentSeekFrom(TextMap& texts);
  void ContentSeekTo(TextMap& texts);
  void ContentStream(TextMap& texts);
  void ContentDownloadStart(TextMap& texts);
  void ContentDownloadEnd(TextMap& texts);
  void ContentFurthestWatched(TextMap& texts);
  void ContentPercentPlayed(TextMap& texts);
  void SetUserId(TextMap& texts);
  void SetKavrinId(TextMap& texts);
  void AppClick(TextMap& texts);
  void AppSearch(TextMap& texts);
  void CategorySelect(TextMap& texts);
  void SetAppStore(TextMap& texts);
  void LogScreen(TextMap& texts);
  void RegisterProperty(TextMap& texts);
  void ContentCanceled(TextMap& texts);
  /// Google Analytics is not told of the frame rate.
  void FPS(TextMap&) {}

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
