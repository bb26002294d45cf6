#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "home/grid/GridScrollView.h"
#include "home/grid/GridState.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Mask.h"
#include "shell/helpers/Tween.h"
#include "shell/input/KavrinInputManager.h"
#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

class CanvasBasedPanel;
class CanvasTileModelController;

/// Carries a film's id.
class TileClickEvent : public SceneEvent<int> {};

/// The curved, sideways-scrolling grid of films, and the state machine by which a panel takes its
/// place. It is the content of a scroll view and has one light slot for each film; only the slots
/// near the window hold a tile.
///
/// Its code is in four files: the state machine, scrolling, population and the tiles' fades.
class CanvasBasedGrid : public ButtonSelectionMutex {
 public:
  using GridState = tolm::GridState;
  using GridEventListener = tolm::GridEventListener;

  static constexpr int kNoCategory = std::numeric_limits<int>::min();
  static constexpr int kNoFilm = -1;
  static constexpr int kSettingsPanel = -2;

  static inline Ref<CanvasBasedGrid> Instance;
  static inline GridState gridState = GridState::Grid;
  /// The film, or `kSettingsPanel`, for which the tiles last gave way.
  static inline int lastSelectedVideoData = 0;
  static inline int currCategoryId = kNoCategory;
  /// The film whose page the next home grid opens by itself.
  static inline int ShowDetailOnReturn = kNoFilm;

  static inline Event<> OnGridScrolled;
  static inline Event<int> OnGridItemRemoved;  ///< With the slot's index.
  static inline Event<GridState> OnChangedGridState;
  static inline Event<GridState, float> OnChangingGridState;
  static inline Event<int> OnCategoryClicked;
  static inline Event<> OnCategoryLoadingStart;
  static inline Event<> OnCategoryLoadingEnd;
  static inline std::vector<GridEventListener*> listeners;

  // Scene values.
  Ref<SceneObject> rootGridObject;
  ObjectTemplate tile;  ///< Makes a slot.
  bool autoUpdateList = true;
  bool preloadAllTiles = true;
  bool showDownloadingIcons = true;
  bool showDownloadSideloadIcons = true;
  float canvasDetailDistance = 4.7f;
  int numberOfElementsVisible = 4;
  float tileRadius = 1;
  float rotateCenter = 225;
  float zOffset = 0;
  bool disableCurve = false;
  float lerpFromCircleToCylinder = 1;  ///< 0 is flat.
  bool fadeOutTilesOnTransition = true;
  float minGridBrightness = 0.2f;
  float animationMultiplier = 5;
  bool worldSpace = false;
  Ref<SceneObject> noDownloadsObject;
  Ref<SceneObject> noContentFoundObject;
  Ref<Mask> mask;
  Ref<Graphic> maskImage;
  Ref<Graphic> raycastableBackground;
  TileClickEvent onTileClick;

  // Found at creation.
  Ref<RectTransform> rootTransform;
  Ref<Canvas> rootGridCanvas;
  Ref<GridScrollView> scrollRect;
  std::array<Vector3, 4> worldCornersOfCanvas;
  float tileSpacingX = 0;

  Ref<CanvasBasedPanel> ActivePanel;
  bool isScrollerTweening = false;
  bool CompletedStartup = false;
  bool animateTilesOut = false;
  bool animateTilesIn = false;
  /// The film that leaves when the tiles and a panel have next changed places.
  int IDToRemove = kNoFilm;
  std::vector<int> idsToShow;
  /// The slots in order; those beyond `idsToShow` are inactive.
  std::vector<Ref<CanvasTileModelController>> idTileLookup;

  float LeftEdge() const { return worldCornersOfCanvas[1].x; }
  float RightEdge() const { return worldCornersOfCanvas[3].x; }

  /// From the tiles to the panel for `data`, or from any panel back. Ignored under a dialog and
  /// while they are changing places.
  void MoveToPanelOrGridState(int data);
  void MoveToGrid();
  void MoveToGridOnlyIfInDetail();
  void InvokeTileClick(int contentId) const;
  void SetLastSelectedGridItem(SceneObject& item);
  void onTap() {}

  /// Centres a slot in the viewport, unless the grid is already scrolling.
  void ScrollToItem(const RectTransform& target);
  Routine ScrollToBeginning();
  /// Any move has the tiles laid out again, wherever it went.
  void OnScroll(Vector2 /*position*/) { OnGridScrolled.Raise(); }
  static Vector3 GetWorldPointInWidget(const RectTransform& widget, Vector3 worldPoint);

  /// Shows these films, or without a list all of them. `chokeInit` sets up ten slots a frame.
  Routine PopulateGrid(std::optional<std::vector<int>> list, bool animate, bool chokeInit);
  void LaunchPopulateGrid(std::optional<std::vector<int>> list, bool animate, bool chokeInit);
  Routine LoadCategory(int categoryId, bool animate, bool chokeInit);
  /// The category to start with: one that is displayed and, if possible, lists the film.
  static int ValidateCurrCategory(int categoryId, int showDetailOnReturn);
  void CheckIdsDownloadState();
  void RemoveGridItem(int contentId);

  void TileAlpha(float alpha);
  void ResetTileRenderer();

 protected:
  void OnCreate() override;

 private:
  void OnFirstFrame() override { Start(StartUp()); }
  void OnFrame() override;
  /// A scroll ends with its routine, which ends here.
  void OnDisable() override { isScrollerTweening = false; }
  void OnDestroy() override { gridState = GridState::Unknown; }

  Routine StartUp();
  void RelayToListeners();
  void OnValueUpdateTweenGrid(float value);
  void CompletedTweeningGrid();
  void NotifyStateChanged() const;
  void SetPointerEnabled(bool enabled) const;
  void FollowCylinderSettings();

  void OnSwipe(KavrinInputManager::SwipeDirection direction);
  Routine HandleshowDetailIEnumerator();

  Routine RefreshCategory(bool animate, bool chokeInit);
  void ShowNoticesFor(const std::vector<int>& list) const;
  void SetUpSlot(std::size_t index);
  void RemoveGridItemAfterTransition();
  void OnNewContent();
  std::vector<CanvasTileModelController*> ActiveSlots() const;

  /// One frame of a fade; true once it is complete.
  bool StepFadeOut();
  bool StepFadeIn();
  void HideNotices() const;

  Tween<float> gridTween{[this](float value) { OnValueUpdateTweenGrid(value); },
                         [this](bool) { CompletedTweeningGrid(); }, 0.5f};
  Tween<Vector2> scrollingTween{
      [this](Vector2 position) { scrollRect->SetNormalizedPosition(position); },
      [this](bool) { isScrollerTweening = false; }, 0.5f};
  Ref<RectTransform> viewportTransform;
  float cachedCanvasZPos = 0;
  /// The cylinder last laid out.
  float cachedRotateCenter = 0;
  bool cachedDisableCurve = false;
  float cachedZOffset = 0;
  Ref<SceneObject> lastSelectedTile;
  float lerpTime = 0;
  int fadeInPart1Hits = 0;
  bool fadeInPart2 = false;
};

}  // namespace tolm
