#include "home/grid/CanvasTileModelController.h"

#include <utility>

#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/SimpleObjectPoolManager.h"
#include "home/tile/CanvasTile.h"

namespace tolm {

using Slot = CanvasTileModelController;

void Slot::OnEnable() {
  CanvasBasedGrid::OnChangedGridState.Subscribe(this, &Slot::OnChangedGridState);
  CanvasBasedGrid::OnChangingGridState.Subscribe(this, &Slot::OnChangingGridState);
  CanvasBasedGrid::OnGridItemRemoved.Subscribe(this, &Slot::OnGridItemRemoved);
  CanvasBasedGrid::OnGridScrolled.Subscribe(this, &Slot::UpdateTile);
  DownloaderGlobals::Del_OnContentStateChanged.Subscribe(this, &Slot::OnDownloadStateChanged);
  DownloaderGlobals::Del_OnProgressChanged.Subscribe(this, &Slot::OnDownloadProgressChanged);
  KavrinContentLoader::ContentUpdate.Subscribe(this, &Slot::OnContentUpdate);
  UpdateTile();
}

void Slot::OnDisable() {
  CanvasBasedGrid::OnChangedGridState.Unsubscribe(this);
  CanvasBasedGrid::OnChangingGridState.Unsubscribe(this);
  CanvasBasedGrid::OnGridItemRemoved.Unsubscribe(this);
  CanvasBasedGrid::OnGridScrolled.Unsubscribe(this);
  DownloaderGlobals::Del_OnContentStateChanged.Unsubscribe(this);
  DownloaderGlobals::Del_OnProgressChanged.Unsubscribe(this);
  KavrinContentLoader::ContentUpdate.Unsubscribe(this);
}

void Slot::SetupTile(int filmId, CanvasBasedGrid& grid, int index) {
  contentId = filmId;
  parentCanvasBasedGrid = grid;
  tileIdx = index;
  rectTrans = Owner().Require<RectTransform>();
  tileImage = KavrinContentLoader::Instance->getImage(filmId, ImageType::MAIN);
  if (ct && tilePooler) SetupExistingTile();
}

void Slot::SetUp() {
  parentCanvasBasedGrid = Owner().Parent() ? Owner().Parent()->Get<CanvasBasedGrid>() : nullptr;
  if (!parentCanvasBasedGrid) {
    Owner().Destroy();
    return;
  }
  tilePooler = SimpleObjectPoolManager::GetInstance(kPoolName);
  rectTrans = Owner().Require<RectTransform>();
  tileWidth = rectTrans->Size().x;
  tileHeight = rectTrans->Size().y;
  const CanvasBasedGrid& grid = *parentCanvasBasedGrid;
  const float spacing = grid.tileSpacingX;
  minRange2 = grid.LeftEdge() - 2 * tileWidth - spacing;
  minRange = grid.LeftEdge() - tileWidth - spacing / 2;
  maxRange = grid.RightEdge() + spacing / 2;
  maxRange2 = grid.RightEdge() + spacing + tileWidth;
  isReady = true;
}

void Slot::OnFrame() {
  // The first frame is the layout's. This is no routine, since one would be lost for good if the
  // grid deactivated the slot in that frame.
  if (!std::exchange(isPlaced, true)) return;
  if (!isReady) SetUp();
  if (!tilePooler) return;

  const Transform& transform = GetTransform();
  const float x =
      parentCanvasBasedGrid->worldSpace ? transform.Position().x : transform.LocalPosition().x;
  const float leftEdge = x - tileWidth / 2;
  // A scroll's tween moves the grid after the slots have measured themselves, so the layout that
  // its last step asks for still uses the edge from before that step. Without this the tile
  // would come to rest a little beside its slot.
  if (std::exchange(correctlyAnchoredProxyPosition, leftEdge) != leftEdge) UpdateTile();
  cellVisibility = Classify(leftEdge);

  const bool needsTile = cellVisibility != CellVisibilityState::FullyInvisible;
  if (needsTile && !ct) BorrowTile();
  if (!needsTile && ct) ReleaseTile();
  if (ct) ct->SetCellVisibility(cellVisibility);
  // Far from the window and empty, a slot has nothing to do until the grid or its layout moves
  // it, and a long list would otherwise cost every frame what all of its slots cost.
  if (!ct) SkipFramesUntilMoved();
}

CellVisibilityState Slot::Classify(float leftEdge) const {
  const CanvasBasedGrid& grid = *parentCanvasBasedGrid;
  using enum tolm::CellVisibilityState;
  // The first rule that holds decides. A left edge of exactly `maxRange2` meets none of the
  // others and so counts as fully visible.
  if (leftEdge < minRange2 || leftEdge > maxRange2) return FullyInvisible;
  if (leftEdge <= minRange) return FullyInvisibleButSelectable;
  if (leftEdge >= maxRange && leftEdge < maxRange2) return FullyInvisibleButSelectable;
  if (leftEdge < grid.LeftEdge()) return PartiallyVisible;
  if (leftEdge >= grid.RightEdge() - tileWidth && leftEdge < maxRange2) return PartiallyVisible;
  return FullyVisible;
}

void Slot::BorrowTile() {
  tile = tilePooler->Aquire();
  tile->SetParent(&Owner(), Keep::LocalPlacement);
  tile->SetActive(true);
  ct = tile->Require<CanvasTile>();
  SetAlpha(0);
  SetupExistingTile();
}

void Slot::SetupExistingTile() const {
  DownloadStateCache& cache = *DownloadStateCache::Instance;
  ct->SetupTile(contentId, *parentCanvasBasedGrid, tileIdx, tileImage);
  ct->DownloadStateChanged(contentId, cache.GetCachedDownloadState(contentId));
  ct->DownloadProgressChanged(contentId, cache.GetCachedProgress(contentId));
  ct->LayOut();
}

void Slot::ReleaseTile() {
  SetAlpha(0);
  tile->Require<RawImage>().texture = nullptr;
  tilePooler->Release(*tile, true);
  tile = nullptr;
  ct = nullptr;
}

void Slot::SetAlpha(float alpha) const {
  if (ct) ct->SetAlpha(alpha);
}

void Slot::ForceRefresh() {
  if (ct) Start(RefreshNextFrame());
}

Routine Slot::RefreshNextFrame() {
  co_await NextFrame();
  UpdateTile();
}

void Slot::OnChangedGridState(GridState state) const {
  if (ct) ct->OnChangedGridState(state);
}

void Slot::OnChangingGridState(GridState state, float value) const {
  if (ct) ct->OnChangingGridState(state, value);
}

void Slot::OnGridItemRemoved(int index) const {
  if (ct) ct->OnGridItemRemoved(index);
}

void Slot::UpdateTile() const {
  if (ct) ct->OnGridScrolled();
}

void Slot::OnDownloadStateChanged(int filmId, DownloaderGlobals::DownloadState state) const {
  if (ct) ct->DownloadStateChanged(filmId, state);
}

void Slot::OnDownloadProgressChanged(int filmId, float progress) const {
  if (ct) ct->DownloadProgressChanged(filmId, progress);
}

void Slot::OnContentUpdate() const {
  if (ct) ct->refreshTile();
}

}  // namespace tolm
