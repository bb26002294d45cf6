#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/loader/KavrinContentLoader.h"

namespace tolm {

/// Loads the catalogue and decides where the viewer lands: in a configured film, at a deep link's
/// film, or in the menu.
class Startup1SceneController : public Component {
 public:
  static inline bool AnalyzeContentOriginsRanAlready = false;

  void LoadVideoPlayer(int id);
  static void LoadHome();
  /// Reports how many films on the device did not come from a download, once in a run.
  static void AnalyzeContentOrigins();

  void OnContentUpdated(const std::vector<int>& availableContent);
  /// On the content plug-in's thread.
  void OnConfigUpdated(const ConfigurationPtr& config);
  void OnFadeCompleteVideoPlayerLaunch();

  static bool ShouldShowPermission(bool permissionNotAcceptedYet,
                                   bool shouldShowPermissionsRational, bool hasPrefsKey) {
    return permissionNotAcceptedYet && (!hasPrefsKey || shouldShowPermissionsRational);
  }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Run()); }
  void OnDestroy() override;

  Routine Run();
  // Each answers the film to play, if there is one.
  static std::optional<int> ConfiguredFilm();
  static std::optional<int> FollowDeeplink();

  std::shared_ptr<KavrinContentLoader::Listener> listener;
  std::atomic<bool> configDataLoaded = false;
  bool contentLoaded = false;
};

}  // namespace tolm
