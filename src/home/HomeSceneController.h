#pragma once

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Coordinates the home scene: starts it, opens a clicked film's page, and launches the player.
class HomeSceneController : public Component {
 public:
  static inline Ref<HomeSceneController> instance;
  /// Set once the person has chosen to go on offline, so that they are not asked again.
  static inline bool SkipErrorIfContent = false;

  bool streamingDownloadWaiting = false;

  void OnTileClicked(int id);
  void requestOpenContentDetail(int id);
  void RequestCurrentPanelClosed();
  /// An id of -1 means the category's first film.
  void RequestLaunchVideoPlayer(int id, int categoryId);
  void RequestOpenCategory(int categoryId);
  static void CategoryUIInteractionHit(int categoryId);
  void CancelStreamingWaiting() { streamingDownloadWaiting = false; }

  /// Launches a film once its separate sound has arrived, unless the wait is cancelled. Nothing in
  /// the app starts it, since the page launches a stream itself once the sound is ready
  /// (`CanvasBasedDetail::OnFrame`); it is kept as one of the coordinator's operations, and the
  /// tests cover it.
  Routine LaunchVideoPlayerAfterStreamingDownload(int id, int categoryId);
  /// Closes the panel, and then the search.
  Routine HandleMenuButton();
  static bool onWaitOpen();
  static bool onWaitClosed();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { Start(StartUp()); }

  Routine StartUp();
  void OnLaunchFadeComplete();
  void OnKeyboardOpen();
  void OnKeyboardClose();
  void OnDownloadFailed(int contentId, const std::string& error);
  void BackToMenuFromInternet();
  void OnTap();
};

}  // namespace tolm
