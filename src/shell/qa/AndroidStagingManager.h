#pragma once

#include <string>

#include "platform/engine/io/PreferenceStore.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/text/Text.h"

namespace tolm {

/// The staging switch of debug builds, which forces the catalogue to its STAGING source: ten taps
/// on a hidden area switch it on, and one on its banner switches it off.
class AndroidStagingManager : public Component {
 public:
  static constexpr const char* KEY_PREFS = "tolmPrefs";
  static constexpr int TIMEOUT_SECONDS = 10;

  /// Mirrors the stored switch, in every build.
  static inline bool StagingMode = false;
  /// The catalogue came from a sideloaded file, which has a banner of its own.
  static inline bool SideloadedJson = false;
  /// Set for good once the switch has been changed in this run.
  static inline bool refreshedCache = false;
  /// The older catalogue's staging address; empty without a staging domain. Set by
  /// `FindStagingUrl`, since the hosts are known only once the app has read its settings.
  static inline std::string url;

  Ref<SceneObject> ClickableStagingArea;
  Ref<SceneObject> ExitStagingArea;  ///< The banner.
  Ref<Text> BannerText;
  Ref<Image> Background;

  /// The stored switch.
  static bool Staging();
  /// Starts the app's flow over when that changes it.
  static void SetStaging(bool staging);
  static bool loadDebug();
  /// Builds `url` from the staging domain of the provided `Deployment`.
  static void FindStagingUrl();
  static std::string GetStagingUrl() { return url; }

  /// For the scene to bind to both areas.
  void HandleStagingModeClick();
  bool TimedOut() const;

  static bool GetPrefsBoolean(const std::string& key, bool defVal);
  static void PutPrefsBoolean(const std::string& key, bool val);
  /// The file that keeps the switch, beside the app's other data.
  static PreferenceStore GetSharedPrefs();

 private:
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<AndroidStagingManager> _instance;

  static inline int TapCount = 0;
  static inline float FirstTapSeconds = 0;
};

}  // namespace tolm
