#pragma once

#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

class AutoQueueController;

/// Coordinates the video scene: routes clicks, chooses the films to offer next, and decides what
/// follows the end of a film.
class VideoSceneController : public Component {
 public:
  static inline Ref<VideoSceneController> instance;
  /// Whether the offer started this film, and after which film; -1 for none.
  static inline bool isAutoPlay = false;
  static inline int previousID = -1;

  /// Empty once there is nothing to offer.
  Ref<AutoQueueController> autoQueueController;

  /// The first film after `currentId` that can be played now, or -1.
  static int GetNextVideoId(int currentId, const std::vector<int>& categoryList);
  static std::vector<int> GetNextVideosFromCategory(int id, const std::vector<int>& categoryList,
                                                    int desiredCount);
  /// A category of -1 means the one that the film was started from.
  static std::vector<int> GetNextVideosFromCategory(int id, int category, int size);
  static std::vector<int> GetCurrentCategoryData();

  void OnVideoFinishedNaturally() { Start(FollowEndOfFilm()); }
  /// Plays that film, or leaves when there is none. Ignored while the screen fades.
  void TryPlayNextVideo(int nextVideoId);
  void RequestLaunchVideoPlayer(int id, int categoryId);
  /// Launches a film once its separate sound has arrived. Nothing starts it, since the offer
  /// launches at once and the player waits for the sound; it is kept as one of the scene's
  /// operations.
  Routine LaunchVideoPlayerAfterStreamingDownload(int id);
  void NextVideoCanceled();
  bool IsAutoQueueActive() const;
  /// The screen is fading to the next film, which nothing stops any more.
  bool IsLaunching() const { return launching; }
  /// Gets the first offered film's stream ready.
  void TryQueueNextVideo() const;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { Start(StartUp()); }
  void OnApplicationFocus(bool focused) override;

  Routine StartUp();
  void SetupAutoQueue();
  Routine FollowEndOfFilm();
  int FirstOffered() const { return ids.empty() ? -1 : ids.front(); }

  void onTap();
  void HandleTapNotSelected(bool allowHide) const;
  void OnBackPressed(bool userInteraction);
  void onAutoQueueOpened() const;
  void OnVideoSuggestedClicked(int id);
  void OnAutoQueueUINonInteraction() { TryPlayNextVideo(FirstOffered()); }
  void OnFadeCompleteVideoPlayerLaunch();

  std::vector<int> ids;
  bool autoQueueEvent = false;  ///< The click under way belongs to the offer.
  bool canceled = false;
  bool launching = false;
  bool streamingDownloadWaiting = false;
};

}  // namespace tolm
