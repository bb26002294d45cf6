#pragma once

#include "catalogue/downloads/DownloaderGlobals.h"
#include "home/grid/GridState.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/ui/layout/RectTransform.h"
#include "shell/selection/RaycastableSelectableElement.h"

namespace tolm {

class CanvasBasedGrid;
class CanvasTile;
class SimpleObjectPoolManager;

/// One film's place in the grid. It borrows a tile while it is within a column of the window, and
/// passes the grid's and the downloads' events on to that tile.
class CanvasTileModelController : public RaycastableSelectableElement {
 public:
  using CellVisibilityState = tolm::CellVisibilityState;

  static constexpr const char* kPoolName = "ContentList";

  Ref<SceneObject> tile;  ///< The borrowed tile; empty far from the window.
  Ref<CanvasTile> ct;     ///< Its component.
  Ref<RectTransform> rectTrans;
  float tileWidth = 0;
  float tileHeight = 0;
  CellVisibilityState cellVisibility = CellVisibilityState::FullyVisible;
  /// The x of the slot's left edge when it was last classified.
  float correctlyAnchoredProxyPosition = 0;

  void SetupTile(int filmId, CanvasBasedGrid& grid, int index);
  void SetAlpha(float alpha) const;
  /// Has the tile laid out again in the next frame.
  void ForceRefresh();
  /// The class of a left edge at this x, once the slot has measured itself.
  CellVisibilityState Classify(float leftEdge) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override {}
  void OnFrame() override;

  void SetUp();
  void BorrowTile();
  void SetupExistingTile() const;
  void ReleaseTile();
  Routine RefreshNextFrame();

  void OnChangedGridState(GridState state) const;
  void OnChangingGridState(GridState state, float value) const;
  void OnGridItemRemoved(int index) const;
  void UpdateTile() const;
  void OnDownloadStateChanged(int filmId, DownloaderGlobals::DownloadState state) const;
  void OnDownloadProgressChanged(int filmId, float progress) const;
  void OnContentUpdate() const;

  Ref<SimpleObjectPoolManager> tilePooler;
  Ref<CanvasBasedGrid> parentCanvasBasedGrid;
  int contentId = -1;
  int tileIdx = -1;
  TexturePtr tileImage;
  /// The band's limits: beyond the outer two the slot holds no tile.
  float minRange2 = 0;
  float minRange = 0;
  float maxRange = 0;
  float maxRange2 = 0;
  bool isPlaced = false;
  bool isReady = false;
};

}  // namespace tolm
