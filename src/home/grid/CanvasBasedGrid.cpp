/*
 * Takes the grid from creation through start-up and then back and forth between tiles and panel.
 * StartUp waits out the input fade, fills the grid and loads a category, while OnFrame drives the
 * fades that this loading waits for. MoveToPanelOrGridState sets a tweening state and starts
 * gridTween, whose steps reach OnValueUpdateTweenGrid and whose end reaches CompletedTweeningGrid.
 * The static gridState changes before the panel and the subscribers are told, so they can rely on
 * it.
 */
#include "home/grid/CanvasBasedGrid.h"

#include <stdexcept>

#include "analytics/crash/CrashReports.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeSceneController.h"
#include "home/detail/CanvasBasedPanel.h"
#include "home/search/SearchContentScript.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Log.h"
#include "platform/ui/layout/GridLayout.h"
#include "shell/effects/SFXController.h"
#include "shell/input/TolmInput.h"
#include "shell/selection/RaycasterSelector.h"

namespace tolm {
namespace {

void ReportMissingPanel() {
  CrashReports::Notify(std::logic_error("ActivePanel must not be null!"));
}

}  // namespace

void CanvasBasedGrid::OnCreate() {
  ButtonSelectionMutex::OnCreate();
  Instance = this;

  const auto& layout = Owner().Require<GridLayout>();
  tileSpacingX = layout.spacing.x;
  // The width holds the visible columns and the gaps between them: 4 cells of 2 units with a
  // spacing of 0.5 give 4 * 2 + 3 * 0.5 = 9.5. The height stays as it was.
  const auto columns = static_cast<float>(numberOfElementsVisible);
  rootTransform = rootGridObject->Require<RectTransform>();
  rootTransform->SetSize(
      {layout.cellSize.x * columns + tileSpacingX * (columns - 1), rootTransform->Size().y});

  scrollRect = Owner().GetInParents<GridScrollView>();
  viewportTransform = Owner().Parent()->Require<RectTransform>();
  // Measured after the resize, because LeftEdge and RightEdge read these corners and the slots
  // derive their visibility ranges from them.
  worldCornersOfCanvas = rootTransform->WorldCorners();
  cachedCanvasZPos = rootGridObject->transform.LocalPosition().z;
  rootGridCanvas = rootGridObject->Require<Canvas>();
}

Routine CanvasBasedGrid::StartUp() {
  rootGridCanvas->SetEnabled(false);
  RelayToListeners();
  if (autoUpdateList)
    KavrinContentLoader::ContentUpdate.Subscribe(this, &CanvasBasedGrid::OnNewContent);
  while (TolmInput::Fading()) co_await NextFrame();

  gridState = GridState::Grid;
  rootGridCanvas->SetEnabled(true);
  maskImage->SetEnabled(false);
  TolmInput::SubscribeToScrollEvents(this, &CanvasBasedGrid::OnSwipe);

  if (preloadAllTiles) {
    // Without a list this makes slots for all available films, which the category loaded next can
    // reuse.
    Routine populate = PopulateGrid(std::nullopt, true, false);
    co_await populate;
    while (isScrollerTweening) co_await NextFrame();

    if (SearchContentScript::isSearching) {
      SearchContentScript::instance->Open();
    } else {
      currCategoryId = ValidateCurrCategory(currCategoryId, ShowDetailOnReturn);
      co_await LoadCategory(currCategoryId, false, false);
    }
    // The fade-in of LoadCategory has turned the pointer on. It goes off again until a film's page
    // has had its chance to open by itself.
    SetPointerEnabled(false);
    co_await Seconds(0.5f);
    if (ShowDetailOnReturn != kNoFilm) co_await HandleshowDetailIEnumerator();
  }
  CompletedStartup = true;
  SetPointerEnabled(true);
}

void CanvasBasedGrid::RelayToListeners() {
  // The listeners are read when an event is raised, so one added later is reached too. The return
  // type names `listeners[0]` without evaluating it, so an empty list is not accessed.
  const auto relay = [](auto method) {
    return [method]<class... Args>(Args... args) -> decltype((listeners[0]->*method)(args...)) {
      for (GridEventListener* listener : listeners) (listener->*method)(args...);
    };
  };
  OnChangedGridState.Subscribe(this, relay(&GridEventListener::OnChangedGridState));
  OnChangingGridState.Subscribe(this, relay(&GridEventListener::OnChangingGridState));
  OnGridItemRemoved.Subscribe(this, relay(&GridEventListener::OnGridItemRemoved));
  OnGridScrolled.Subscribe(this, relay(&GridEventListener::OnGridScrolled));
}

void CanvasBasedGrid::OnFrame() {
  FollowCylinderSettings();
  // When both flags are set, the fade-in waits for the fade-out to finish.
  if (animateTilesOut) {
    HideNotices();
    animateTilesOut = !StepFadeOut();
  } else if (animateTilesIn) {
    animateTilesIn = !StepFadeIn();
  }
}

void CanvasBasedGrid::FollowCylinderSettings() {
  if (rotateCenter == cachedRotateCenter && disableCurve == cachedDisableCurve &&
      zOffset == cachedZOffset)
    return;
  cachedRotateCenter = rotateCenter;
  cachedDisableCurve = disableCurve;
  cachedZOffset = zOffset;
  for (CanvasTile* shown : Owner().GetAllInChildren<CanvasTile>()) shown->allowTileUpdate = true;
}

// In either tweening state neither branch applies, so a second request cannot restart the tween
// halfway. On the way back from a panel, `data` is ignored.
void CanvasBasedGrid::MoveToPanelOrGridState(int data) {
  if (TolmInput::ErrorMode()) return;
  if (gridState == GridState::Grid && data != kNoFilm) {
    lastSelectedVideoData = data;
    gridState = GridState::isTweeningToPanel;
    Start(gridTween.tween(1, 0));
  } else if (gridState == GridState::Panel) {
    // CompletedTweeningGrid may have switched the canvas off behind the panel.
    rootGridCanvas->SetEnabled(true);
    gridState = GridState::isTweeningToGrid;
    Start(gridTween.tween(0, 1));
    SFXController::Play(&SFXController::Cancel);
  } else {
    return;
  }
  NotifyStateChanged();
}

void CanvasBasedGrid::MoveToGrid() {
  // The grid of the next-film offer has no coordinator, and no panel to close.
  if (HomeSceneController::instance) HomeSceneController::instance->RequestCurrentPanelClosed();
}

void CanvasBasedGrid::MoveToGridOnlyIfInDetail() {
  if (gridState == GridState::Panel) MoveToGrid();
}

// A value of 1 is the grid in place and 0 is the panel in place, so one handler serves both
// directions.
void CanvasBasedGrid::OnValueUpdateTweenGrid(float value) {
  Transform& root = rootGridObject->transform;
  root.SetPosition({Vector2(root.Position()), Lerp(canvasDetailDistance, cachedCanvasZPos, value)});
  lerpFromCircleToCylinder = value;

  if (ActivePanel) {
    ActivePanel->OnChangingGridScene(gridState, value);
  } else {
    ReportMissingPanel();
  }
  OnChangingGridState.Raise(gridState, value);
}

void CanvasBasedGrid::CompletedTweeningGrid() {
  if (gridState == GridState::isTweeningToPanel) {
    gridState = GridState::Panel;
    if (fadeOutTilesOnTransition) rootGridCanvas->SetEnabled(false);
  } else if (gridState == GridState::isTweeningToGrid) {
    gridState = GridState::Grid;
    // Needs gridState to be Grid already, since it returns at once otherwise. It may set
    // IDToRemove, which is then handled below, before the change is announced.
    CheckIdsDownloadState();
  }
  if (IDToRemove != kNoFilm) RemoveGridItemAfterTransition();
  NotifyStateChanged();
}

void CanvasBasedGrid::NotifyStateChanged() const {
  if (ActivePanel) {
    ActivePanel->OnChangedGridScene(gridState);
  } else {
    ReportMissingPanel();
  }
  OnChangedGridState.Raise(gridState);
}

void CanvasBasedGrid::InvokeTileClick(int contentId) const {
  if (onTileClick.IsBound()) {
    onTileClick.Raise(contentId);
  } else {
    Log::Warning("No tile click events set up. Please use onTileClick field in CanvasBasedGrid");
  }
}

void CanvasBasedGrid::SetLastSelectedGridItem(SceneObject& item) {
  // The remembered tile is the one StepFadeOut deselects; a scroll in progress does not replace
  // it.
  if (!isScrollerTweening) lastSelectedTile = item;
}

void CanvasBasedGrid::SetPointerEnabled(bool enabled) const {
  // Also under a dialog: the tiles switch their own input off while one shows.
  rootGridObject->Require<RaycasterSelector>().GetActiveRaycaster()->SetEnabled(enabled);
}

}  // namespace tolm
