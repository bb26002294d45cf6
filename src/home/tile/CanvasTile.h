#pragma once

#include <limits>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/records/DisplayContent.h"
#include "home/grid/GridScrollView.h"
#include "home/grid/GridState.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/pointer/UiEvents.h"
#include "shell/helpers/Tween.h"
#include "shell/selection/RaycastableSelectableElement.h"

namespace tolm {

class CanvasBasedGrid;
class CanvasTileModelController;

/// A film's picture in the grid. Tiles are pooled: a slot borrows one and sets it up. It bends on
/// to a cylinder around the viewer, fades at the window's edges, and leans towards the pointer.
///
/// Its code is in three files: film and input, layout, and look.
class CanvasTile : public RaycastableSelectableElement,
                   public GridEventListener,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public SelectHandler {
 public:
  enum class ShaderStates { Transparent, OpaqueNotSelected, OpaqueSelected };

  /// The colour, the fading edge (0 left, 1 right, -1 the whole tile) and the visibility.
  using ColorAndGradientUpdated = Event<Color, float, float>;
  using BrightnessUpdated = Event<float>;

  ColorAndGradientUpdated OnColorAndGradientUpdated;

 private:
  Ref<CanvasTileModelController> visibilityManager;

 public:
  BrightnessUpdated OnBrightnessUpdated;

 private:
  float tileWidth = 0;

 public:
  // Scene values.
  Ref<SceneObject> downloadedIcon;
  Ref<SceneObject> downloadingIcon;
  Ref<SceneObject> sideloadedIcon;
  Ref<Image> fillCircle;

 private:
  int contentId = std::numeric_limits<int>::min();

 public:
  MaterialPtr defaultMaterial;

 private:
  Ref<GridScrollView> scrollRect;
  Ref<RectTransform> rectTrans;  ///< The slot's.

 public:
  Ref<RectTransform> localRectTrans;

 private:
  Ref<RawImage> rawImg;
  /// What the fade last applied; -1 has the next one applied whatever it is.
  float lastVisible = -1;
  float lastAlpha = -1;
  float lastGradient = -1;
  float lastBrightness = -1;
  float lastTintSelectedOutline = -1;
  /// A quarter of a turn, in radians.
  static constexpr float halfPI = 1.5707964f;
  Ref<CanvasBasedGrid> parentCanvasBasedGrid;
  int tileIdx = 0;
  Vector2 mRot;        ///< The lean towards the cursor, each from -1 to 1.
  float minRange = 0;  ///< The left end of the left edge's fading range.
  float maxRange = 0;  ///< The right end of the right edge's.
  bool fadeOutTilesOnTransition = true;
  CellVisibilityState CellVisibility = CellVisibilityState::FullyVisible;

 public:
  /// The tile whose page is opening.
  static inline Ref<CanvasTile> gridItemSubmitted;

 private:
  Ref<SceneObject> childRaycastableObject;  ///< The margin that keeps a leaning tile pointed at.
  Ref<RawImage> childRaycastableObjectImg;

 public:
  // Scene values: the shaders of the looks opaque, outlined and fading.
  std::string mobileShader;
  std::string mobileShaderSelected;
  std::string transparentShader;

 private:
  DownloaderGlobals::DownloadState cachedState = DownloaderGlobals::DownloadState::NotDownloaded;
  float downloadProgress = 0;
  float angleUnclamped = 0;
  float angleBegin = 0;  ///< How far the tile has come into the left edge's range.
  float angleEnd = 0;    ///< And into the right edge's.
  float correctRangeForUltimateVisibility = 1;
  float remappedRange = 0;
  ShaderStates currentShaderState = ShaderStates::OpaqueNotSelected;
  int timeSinceLastDownloadStateCheck = 0;
  Color newColor{1, 1, 1, 1};  ///< Only its alpha changes.
  /// The properties of the material that the fades write.
  static constexpr const char* _Color = "_Color";
  static constexpr const char* _Gradient = "_Gradient";
  static constexpr const char* _Visible = "_Visible";
  Tween<float> brightnessTween{[this](float value) { SetBrightness(value); }, {}, 0.5f};
  bool isTintTweening = false;
  float originalTintTweenVal = 0;
  float targetTintVal = 0;
  bool selectedShader = false;
  DisplayContentPtr data;

 public:
  bool allowTileUpdate = false;  ///< Asks for one more layout.

 private:
  bool ignoreTileUpdate = false;  ///< While its picture is away on the film's page.
  MaterialPtr mat;
  TexturePtr texture2d;
  /// The outline comes and goes in a tenth of a second.
  float animationMultiplier = 10;
  float lerpTime = 0;

 public:
  Ref<Image> spinnerIcon;  ///< Set in the scene, for the next film's offer.

  int ContentId() const { return contentId; }
  const DisplayContentPtr& Data() const { return data; }
  /// 0 in the window's first column and 1 in its last; beyond those outside it.
  float AngleUnclamped() const { return angleUnclamped; }

  void SetupTile(int filmId, CanvasBasedGrid& canvasGrid, int idx, TexturePtr imgCached);
  void refreshTile();
  void onContentUpdated() { refreshTile(); }
  /// Both ignore other films.
  void DownloadStateChanged(int filmId, DownloaderGlobals::DownloadState contentState);
  void DownloadProgressChanged(int filmId, float progress);

  /// Opens the film, if the grid is at rest.
  void OnTileButtonClicked();
  /// The same for the tile on or below the selected object, if there is one.
  static void ClickSelectedTile();
  void Open();
  void SetSubmitted();

  void UpdateTileBadge() const;
  void SetDownloadingIconVisible(bool visible) const;
  void SetDownloadedIconVisible(bool visible) const;
  void SetSideloadedIconVisible(bool visible) const;
  void SetLoadingSpinnerVisible(bool visible) const { spinnerIcon->Owner().SetActive(visible); }
  void SetLoadingSpinnerProgress(float progress) const { spinnerIcon->fillAmount = progress; }

  /// Places and fades the tile, if anything has asked for that.
  void LayOut();
  CellVisibilityState cellVisibility() const { return CellVisibility; }
  void SetCellVisibility(CellVisibilityState value);
  static Vector2 PointOnCircle(float radius, float angleInDegrees, Vector2 origin);

  /// The fade of the whole tile.
  void SetAlpha(float val);
  /// The fade at an edge of the window.
  void SetAlphaAndGradient(float val, float gradient);
  void SetBrightness(float val);
  void SetBrightnessTween(float from, float to);
  /// True when nothing changed.
  bool SetTintSelectedOutline(float val, bool force);
  void SetTintTween(float from, float to);
  void CompletedTintTween(bool canceled);
  void SetShader(ShaderStates state);

  void OnChangedGridState(GridState state) override;
  void OnChangingGridState(GridState state, float value) override;
  void OnGridItemRemoved(int index) override;
  void OnGridScrolled() override { allowTileUpdate = true; }

  void HandleCellSelected() override;
  void HandleCellDeselected() override;
  void DisableButtonInput() override;
  void EnableButtonInput() override;
  void OnPointerEnter(PointerEvent&) override { HandleCellSelected(); }
  void OnPointerExit(PointerEvent&) override { HandleCellDeselected(); }
  void OnPointerDown(PointerEvent&) override { OnTileButtonClicked(); }
  void OnSelect(UiEvent&) override { HandleCellSelected(); }

 protected:
  void OnCreate() override;

 private:
  void OnEnable() override { SetAlpha(0); }
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override { LayOut(); }

  Routine WaitForEndOfFrameThenCalculateInitialStuff(bool refresh);
  Routine UpdateTileAfterFrame();
  bool ReadRecord(int filmId);
  void FollowDownloadState();
  void SetRaycastTargets(bool enabled) const;
  void SetNavigable(bool navigable);

  void FollowSlotVisibility();
  void MeasureAgainstWindow();
  void PlaceOnCylinder();
  void LeanTowardsCursor();
  void StepOutline();
};

}  // namespace tolm
