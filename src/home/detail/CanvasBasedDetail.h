#pragma once

#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/records/DisplayContent.h"
#include "home/detail/ButtonInfo.h"
#include "home/detail/CanvasBasedPanel.h"
#include "home/detail/NetworkLayout.h"
#include "platform/engine/core/OrderedMap.h"
#include "platform/ui/canvas/RawImage.h"

namespace tolm {

class SphericalThumbnailPreviewManager;

/// A film's page: its texts and picture, and two buttons whose meaning follows its download state.
///
/// Its code is in three files: the page, the look of the buttons, and what they do.
class CanvasBasedDetail : public CanvasBasedPanel {
 public:
  static Ref<CanvasBasedDetail> instance() { return _instance; }

 private:
  using DownloadState = DownloaderGlobals::DownloadState;

  static inline Ref<CanvasBasedDetail> _instance;
  DisplayContentPtr data;
  /// The film of the last record that `data` held: a stream being prepared for it must still be
  /// called off when the catalogue has dropped it meanwhile.
  int shownId = 0;
  bool isStreamClicked = false;

 public:
  // Scene values.
  Ref<Text> title;
  Ref<Text> author;
  Ref<Text> description;
  Ref<Text> warning;
  Ref<SceneObject> splash;  ///< Never seen: it marks where the flying picture lands.
  ButtonInfo downloadButtonHolder;
  ButtonInfo cancelButtonHolder;
  ButtonInfo playButtonHolder;
  ButtonInfo deleteButtonHolder;
  ButtonInfo streamButtonHolder;
  ButtonInfo cancelStreamButtonHolder;
  ButtonInfo updateButtonHolder;
  Ref<Button> primaryButton;
  Ref<Button> secondaryButton;
  Ref<Image> circleFill;  ///< Shown and hidden with its parent, the ring's track.
  Ref<Text> queuedDownloadText;
  Ref<NetworkLayout> networkQueuedLayout;

 private:
  Ref<RawImage> splashImage;  ///< The picture of `splash`.

 public:
  Ref<RawImage> detailImageForLerping;  ///< The flying copy of the film's picture.

 private:
  // The flying picture's way, in the page's own space.
  Vector3 startPos;
  Vector3 endPos;
  Vector2 startSize;
  Vector2 endSize;
  Quaternion startRot;
  Quaternion endRot;
  Ref<RectTransform> startingRect;  ///< The opened tile's; without one the picture stays put.
  Ref<RectTransform> endingRect;
  Ref<RectTransform> movableTarget;
  Ref<RectTransform> thisRectTransform;  ///< The page's, whose space the flight is in.

 public:
  /// Text keys of the queue line.
  static constexpr const char* PREPARING_STREAM = "PREPARING_STREAM";
  static constexpr const char* DOWNLOADING = "DOWNLOADING_QUEUE_SIZE";

 private:
  int lastCachedId = 0;
  DownloadState cachedDownloadState = DownloadState::NotDownloaded;
  DownloadState lastCheckedDownloadState = DownloadState::NotDownloaded;
  float downloadProgress = 0;
  bool bDownloadCompletedStreaming = false;
  // Each asks for the next frame to lay out again: the buttons, the queue line.
  bool UpdateDownloadStateOfButtons = false;
  bool updateDownloadStatus = false;
  TextMap creskProps;
  /// The properties of the picture's material that the page writes.
  static constexpr const char* _MainTex = "_MainTex";
  static constexpr const char* _Brightness = "_Brightness";
  static constexpr const char* _OutlineMix = "_OutlineMix";
  static constexpr const char* _TexBlend = "_TexBlend";

 public:
  Ref<SphericalThumbnailPreviewManager> preview360Manager;  ///< May be empty.

  void SetCurrent(int content, bool calledFromUpdate);
  void StopPreview() const;

  void ClickedStreamButton();
  void ClickedDownloadButton();
  void ClickedCancelDownloadButton();
  void ClickedDeleteDownloadButton();
  void ClickedPlayDownloadedButton();
  void ClickedBackButton();
  void SetStateBackToMenuOnly();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void SetOpenPosition() override;
  void OpenPanel(bool recenter) override;
  void ClosePanel() override;
  void UpdateTweenPosition(float value) override { ApplyFlight(value); }

  void BuildAnalyticsProperties();
  void StartFlight(bool recenter);
  /// 0 is at the tile, which may be moving, and 1 on the page.
  void ApplyFlight(float progress);
  void ReadFlightStart();
  /// In the page's space, the rotation in the world's.
  void PlaceFlyingPicture(Vector3 position, Vector2 size, Quaternion rotation) const;
  void OnThumbnailFrameReady();
  void onContentUpdated();

  bool IsShown(int contentId) const { return data && data->id == contentId; }
  bool IsArriving() const;
  void DownloadProgressChanged(int contentId, float progress);
  void DownloadStateChanged(int contentId, DownloadState contentState);
  /// Whatever the service's state, the buttons look again.
  void DownloadServiceStateChanged(int /*state*/) {
    UpdateDownloadStateOfButtons = updateDownloadStatus = true;
  }
  void DownloadAudioCompleted(int contentId);
  void DownloadFailed(int contentId, const std::string& error);

  void SetDownloadStateOfButtons(bool forceUpdate);
  void ShowStreamState();
  void ShowDownloadingState();
  void ShowOnDeviceState(bool needsUpdate);
  /// A null look hides the button.
  void ShowButtons(const ButtonInfo* primary, const ButtonInfo* secondary, bool ring);
  void SetButtonsInteractable(bool interactable) const;
  void UpdateDownloadStatusQueued();
  void EaseRing() const;

  void DownloadAreYouSureYesSelected();
  void DownloadAreYouSureNoSelected();
};

}  // namespace tolm
