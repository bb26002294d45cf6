#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/core/EventParam.h"
#include "analytics/core/RemoteConfig.h"
#include "platform/engine/core/Ref.h"

namespace tolm {

class FPSCalculator;
class SceneObject;

/// The face of analytics: one operation for each fact, which it raises as an event on the bus.
///
/// `values` are extra properties. They must not hold "appTimecode" or one of the operation's own
/// keys; if they do, the operation throws `std::invalid_argument` and raises nothing.
class CreskAPI {
 public:
  static CreskAPI& analytics();
  static ICreskRemoteConfig& remoteConfig();

  /// Starts the services and reports the opening of the app, unless the settings disable it all.
  /// An empty id means the one that this device has, or a new one.
  void Init(std::string kavrinId = {});

  /// The caller's properties, followed by "appTimecode".
  static EventParam GetAppParams(const TextMap& values);

  // The app.
  void AppNewDevice();
  void AppReturningDevice();
  void AppOpen();
  void AppError(const std::string& error, const std::string& detail, const TextMap& values = {});
  void AppEvent(const std::string& eventName, const TextMap& values = {});
  void AppVolumeUp(int volume, const TextMap& values = {});
  void AppVolumeDown(int volume, const TextMap& values = {});
  void SetAppStore(const std::string& appStore);
  void RegisterProperty(const std::string& propertyKey, const std::string& propertyValue);
  void EndTimer(const std::string& eventName, const TextMap& values = {});
  void StartTimer(const std::string& eventName, const TextMap& values = {});

  // The menu.
  void AppClick(const std::string& linkName, const TextMap& values = {});
  void AppSearch(const std::string& query, const TextMap& contentValues = {});
  void CategorySelect(const std::string& category, const TextMap& values = {});
  void LogScreen(const std::string& screenName, const TextMap& values = {});

  // Films. A timecode is a position in the film.
  void ContentEvent(const std::string& eventName, const std::string& contentStrId,
                    const TextMap& values = {});
  void ContentStart(const std::string& contentStrId, const TextMap& values = {});
  void ContentFinish(const std::string& contentStrId, const TextMap& values = {});
  void ContentReplay(const std::string& contentStrId, const TextMap& values = {});
  void ContentStream(const std::string& contentStrId, const TextMap& values = {});
  void ContentDownloadStart(const std::string& contentStrId, const TextMap& values = {});
  void ContentDownloadEnd(const std::string& contentStrId, const TextMap& values = {});
  void ContentExit(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentPlay(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentPause(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentBufferStart(const std::string& contentStrId, int timecode,
                          const TextMap& values = {});
  void ContentBufferEnd(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentSeekFrom(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentSeekTo(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentCanceled(const std::string& contentStrId, int timecode, const TextMap& values = {});
  void ContentFurthestWatched(const std::string& contentStrId, int percentWatched, int timecode,
                              const TextMap& values = {});
  void ContentPercentPlayed(const std::string& contentStrId, int percentPlayed, int timecode,
                            const TextMap& values = {});

  // The user. These change the user id even when analytics is disabled.
  void AppSignIn(const std::string& userId, const TextMap& values = {});
  void AppSignUp(const std::string& userId, const TextMap& values = {});
  void AppSignOut(const TextMap& values = {});

 private:
  static std::string LoadOrCreateKavrinId();
  static void Authenticate(const std::string& kavrinId);
  void InitializeComponents();
  void SendOpenEvents();
  void Report(std::string_view event, const TextMap& values, const EventParam& own) const;

  static inline std::unique_ptr<CreskAPI> _analytics;
  static inline std::unique_ptr<ICreskRemoteConfig> _remoteConfig;
  static inline bool _initialized = false;
  bool analyticsEnabled = true;
  Ref<SceneObject> libraryObject;
  Ref<FPSCalculator> fpsCalculator;
};

}  // namespace tolm
