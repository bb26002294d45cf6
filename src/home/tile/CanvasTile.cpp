/*
 * Ties a pooled tile to a film and keeps its icons, input and fades in step with the grid.
 * SetupTile must come first: it takes the grid, the slot and the film's record, and a routine
 * finishes the work once the frame has ended. Download news is only cached, and OnFrame brings it
 * to the icon while the grid is at rest. A click passes through Open to the grid, whose state
 * changes then fade or dim the tiles. Setting allowTileUpdate asks for a new layout.
 */
#include "home/tile/CanvasTile.h"

#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTileBufferDeselect.h"
#include "platform/engine/core/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/pointer/EventSystem.h"
#include "shell/effects/SFXController.h"

namespace tolm {
namespace {

using DownloadState = DownloaderGlobals::DownloadState;

// The counter has to exceed this, so the icon is checked on every eleventh frame at rest.
constexpr int kFramesBetweenIconChecks = 10;

bool IsArriving(DownloadState state) {
  return state == DownloadState::Downloading || state == DownloadState::SetToDownload;
}

}  // namespace

void CanvasTile::OnCreate() {
  RaycastableSelectableElement::OnCreate();
  if (selectableChild) selectableChild->SetAsLastSibling();
  SetDownloadingIconVisible(false);
  SetLoadingSpinnerVisible(false);
  fadeOutTilesOnTransition = CanvasBasedGrid::Instance->fadeOutTilesOnTransition;
}

void CanvasTile::OnDisable() {
  SetAlpha(0);
  texture2d = nullptr;
}

void CanvasTile::SetupTile(int filmId, CanvasBasedGrid& canvasGrid, int idx, TexturePtr imgCached) {
  correctRangeForUltimateVisibility = 1;
  remappedRange = 0;
  if (filmId == CanvasBasedGrid::kNoFilm) return;

  parentCanvasBasedGrid = canvasGrid;
  visibilityManager = Owner().Parent()->Require<CanvasTileModelController>();
  tileWidth = visibilityManager->tileWidth;
  // The fading ranges reach half a gap past the window, and on the left a tile's width more. With
  // edges at -300 and 300, a width of 100 and a gap of 20, they end at -410 and 310.
  minRange = canvasGrid.LeftEdge() - tileWidth - canvasGrid.tileSpacingX / 2;
  maxRange = canvasGrid.RightEdge() + canvasGrid.tileSpacingX / 2;
  contentId = filmId;
  tileIdx = idx;
  scrollRect = Owner().GetInParents<GridScrollView>();
  rectTrans = visibilityManager->rectTrans;
  localRectTrans = Owner().Require<RectTransform>();

  // Each tile needs its own copy, or its fade and outline would show on the others. The copy is
  // kept when the tile gets another film.
  if (!mat) mat = defaultMaterial->Copy();
  rawImg = Owner().Require<RawImage>();
  rawImg->material = mat;
  rawImg->texture = texture2d = std::move(imgCached);
  SetBrightness(1);
  SetAlphaAndGradient(1, 1);
  SetTintSelectedOutline(0, false);

  auto* buffer = Owner().GetInChildren<CanvasTileBufferDeselect>(Inactive::Include);
  childRaycastableObject = buffer ? &buffer->Owner() : nullptr;
  childRaycastableObjectImg = buffer ? childRaycastableObject->Get<RawImage>() : nullptr;
  SetDownloadedIconVisible(false);
  SetDownloadingIconVisible(false);
  // Last, so that a tile whose film has gone is at least no longer the film that it was before.
  if (ReadRecord(filmId)) Start(WaitForEndOfFrameThenCalculateInitialStuff(true));
}

Routine CanvasTile::WaitForEndOfFrameThenCalculateInitialStuff(bool refresh) {
  co_await EndOfFrame();
  // Goes before refreshTile, which weighs this state against the film's record.
  DownloadStateChanged(contentId, Downloader::GetDownloadState(contentId));
  if (refresh) refreshTile();

  const RectTransform& slot = *visibilityManager->rectTrans;
  // With both anchors on one point, the size delta is the tile's size and no longer depends on the
  // parent.
  localRectTrans->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  localRectTrans->SetPivot(slot.Pivot());
  localRectTrans->SetSizeDelta(slot.SizeDelta());
  tileWidth = slot.Size().x;
  co_await UpdateTileAfterFrame();
}

Routine CanvasTile::UpdateTileAfterFrame() {
  co_await EndOfFrame();
  allowTileUpdate = true;
}

// A film that has left the catalogue is also taken out of the grid. The tile then has no record,
// so Open does nothing.
bool CanvasTile::ReadRecord(int filmId) {
  data = KavrinContentLoader::Instance->getContentForId(filmId);
  if (data) return true;
  CanvasBasedGrid::Instance->RemoveGridItem(filmId);
  Log::Info("Tile no longer needed");
  return false;
}

void CanvasTile::refreshTile() {
  if (!ReadRecord(contentId)) {
    interactable = false;
    return;
  }
  // An update that is being fetched keeps its ring, although the older film is on the device.
  if (data->isLocal && !(data->updateNeeded && IsArriving(cachedState))) {
    cachedState = DownloadState::Downloaded;
  }
  // The picture handed to SetupTile wins; the loader is asked only when there was none.
  rawImg->texture =
      texture2d ? texture2d : KavrinContentLoader::Instance->getImage(contentId, ImageType::MAIN);
  // Has to follow the test for a local film: such a film with an update waiting first becomes
  // Downloaded and then DownloadedWithUpdate. One whose update is arriving passes both tests
  // unchanged.
  if (!IsArriving(cachedState) && data->updateNeeded)
    cachedState = DownloadState::DownloadedWithUpdate;
  UpdateTileBadge();
}

void CanvasTile::DownloadStateChanged(int filmId, DownloadState contentState) {
  if (filmId != contentId) return;
  cachedState = contentState;
  // A queued download may already have progress, so the ring starts from there instead of from the
  // last film's value.
  if (contentState == DownloadState::SetToDownload)
    downloadProgress = Downloader::GetDownloadStatus(filmId);
}

void CanvasTile::DownloadProgressChanged(int filmId, float progress) {
  if (filmId == contentId) downloadProgress = progress;
}

void CanvasTile::OnFrame() {
  // Comes before the state test, so that an outline can finish while the page opens.
  if (isTintTweening) StepOutline();
  if (CanvasBasedGrid::gridState != GridState::Grid) return;
  gridItemSubmitted = nullptr;
  if (!parentCanvasBasedGrid || !parentCanvasBasedGrid->showDownloadingIcons) return;
  if (++timeSinceLastDownloadStateCheck > kFramesBetweenIconChecks) {
    timeSinceLastDownloadStateCheck = 0;
    FollowDownloadState();
  }
}

void CanvasTile::FollowDownloadState() {
  // In these two states the icon stays as it last was.
  if (cachedState == DownloadState::Canceling || cachedState == DownloadState::Error) return;
  SetDownloadingIconVisible(IsArriving(cachedState));
  fillCircle->fillAmount = downloadProgress;
}

void CanvasTile::UpdateTileBadge() const {
  const std::string location = data ? data->location : "";
  SetDownloadedIconVisible(location == "googlePlay" || location == "gearVR" || location == "local");
  SetSideloadedIconVisible(location == "sideloaded");
}

void CanvasTile::SetDownloadingIconVisible(bool visible) const {
  // The grid's switch overrides the caller, and a tile without a grid shows no icon.
  visible &= parentCanvasBasedGrid && parentCanvasBasedGrid->showDownloadingIcons;
  downloadingIcon->SetActive(visible);
  fillCircle->Owner().SetActive(visible);
}

void CanvasTile::SetDownloadedIconVisible(bool visible) const {
  downloadedIcon->SetActive(visible && parentCanvasBasedGrid &&
                            parentCanvasBasedGrid->showDownloadSideloadIcons);
}

void CanvasTile::SetSideloadedIconVisible(bool visible) const {
  sideloadedIcon->SetActive(visible && parentCanvasBasedGrid &&
                            parentCanvasBasedGrid->showDownloadSideloadIcons);
}

void CanvasTile::OnTileButtonClicked() {
  if (!parentCanvasBasedGrid || parentCanvasBasedGrid->isScrollerTweening) return;
  if (CanvasBasedGrid::gridState == GridState::Grid) Open();
}

void CanvasTile::ClickSelectedTile() {
  const SceneObject* selected =
      EventSystem::Current() ? EventSystem::Current()->Selected() : nullptr;
  if (auto* tile = selected ? selected->GetInChildren<CanvasTile>() : nullptr)
    tile->OnTileButtonClicked();
}

void CanvasTile::Open() {
  if (!data) return;
  // Must precede the click, because it marks the tile only while the grid is still at rest.
  SetSubmitted();
  parentCanvasBasedGrid->InvokeTileClick(data->id);
}

void CanvasTile::SetSubmitted() {
  if (CanvasBasedGrid::gridState == GridState::Grid) gridItemSubmitted = this;
}

void CanvasTile::HandleCellSelected() {
  const GridState state = CanvasBasedGrid::gridState;
  if (!parentCanvasBasedGrid || state == GridState::Panel || state == GridState::isTweeningToPanel)
    return;
  RaycastableSelectableElement::HandleCellSelected();

  CanvasBasedGrid& grid = *parentCanvasBasedGrid;
  grid.SetLastSelectedGridItem(Owner());
  // Starts from the outline last applied, so a tile left and entered again halfway does not jump.
  SetTintTween(lastTintSelectedOutline, 1);
  SFXController::Play(&SFXController::FlipHorizontal, GetTransform().Position());
  SetShader(ShaderStates::OpaqueSelected);

  const Vector2 velocity = scrollRect->velocity;
  // Scrolls only to a tile out of sight, and only when the list is almost still. The speed is
  // compared squared: 0.05 gives 0.0025 and passes, 0.2 gives 0.04 and does not.
  if (CellVisibility == CellVisibilityState::FullyInvisibleButSelectable &&
      glm::dot(velocity, velocity) < 0.01f) {
    grid.ScrollToItem(*rectTrans);
  }
}

void CanvasTile::HandleCellDeselected() {
  RaycastableSelectableElement::HandleCellDeselected();
  SetTintTween(lastTintSelectedOutline, 0);
}

void CanvasTile::DisableButtonInput() {
  RaycastableSelectableElement::DisableButtonInput();
  // The picture and its margin switch together; otherwise the margin would still catch the
  // pointer.
  SetRaycastTargets(false);
}

void CanvasTile::EnableButtonInput() {
  RaycastableSelectableElement::EnableButtonInput();
  SetRaycastTargets(true);
}

void CanvasTile::SetRaycastTargets(bool enabled) const {
  if (rawImg) rawImg->raycastTarget = enabled;
  if (childRaycastableObjectImg) childRaycastableObjectImg->raycastTarget = enabled;
}

void CanvasTile::SetNavigable(bool navigable) {
  if (button) button->navigation = navigable ? Navigation::Automatic : Navigation::None;
  interactable = navigable;
}

// Only the chosen film's tile hides its picture and icons on the way to the page and gets the
// picture back at Grid. The others just fade, if the grid wants that. Navigation stops for all
// tiles when the page starts to open and resumes as soon as the way back begins.
void CanvasTile::OnChangedGridState(GridState state) {
  if (!rawImg) return;
  const bool isChosen = contentId == CanvasBasedGrid::lastSelectedVideoData;
  if (state == GridState::Grid) {
    if (fadeOutTilesOnTransition) SetAlpha(1);
    if (isChosen) {
      ignoreTileUpdate = false;
      rawImg->SetEnabled(true);
    }
    gridItemSubmitted = nullptr;
    allowTileUpdate = true;
    // Restores the badge hidden on the way out. The download icon returns with the next check in
    // OnFrame.
    UpdateTileBadge();
  } else if (state == GridState::isTweeningToPanel) {
    if (isChosen) {
      // The page's flying copy takes its place.
      ignoreTileUpdate = true;
      SetDownloadedIconVisible(false);
      SetDownloadingIconVisible(false);
      SetSideloadedIconVisible(false);
      rawImg->SetEnabled(false);
    }
    SetNavigable(false);
  } else if (state == GridState::Panel) {
    if (fadeOutTilesOnTransition) SetAlpha(0);
  } else if (state == GridState::isTweeningToGrid) {
    SetNavigable(true);
  }
}

void CanvasTile::OnChangingGridState(GridState state, float value) {
  allowTileUpdate = true;
  if (!rawImg || (state != GridState::isTweeningToPanel && state != GridState::isTweeningToGrid))
    return;
  if (fadeOutTilesOnTransition) {
    SetAlpha(value);
  } else {
    // Without fading, the tiles only dim: a minimum of 0.3 and a value of 0.5 give a brightness of
    // 0.65.
    SetBrightness(Lerp(parentCanvasBasedGrid->minGridBrightness, 1.0f, value));
  }
}

void CanvasTile::OnGridItemRemoved(int index) {
  // Tiles behind the gap move up by one: when item 2 goes, index 5 becomes 4 and index 1 stays.
  if (index < tileIdx) --tileIdx;
  allowTileUpdate = true;
  // Asks again after the frame ends, since the first request may be used up before the slots have
  // moved.
  Start(UpdateTileAfterFrame());
}

}  // namespace tolm
