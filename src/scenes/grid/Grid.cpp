/*
 * Builds the frame for a window of tiles: a pool, a viewport inside a scroll view, and a content
 * object that carries both the cell layout and the grid. The grid is given slots as its cells,
 * while the tiles themselves come from the pool. Both scroll axes and inertia start switched off,
 * so a caller that wants to scroll must turn an axis on.
 */
#include "scenes/grid/Grid.h"

#include "home/grid/CanvasTileModelController.h"
#include "home/grid/SimpleObjectPoolManager.h"
#include "platform/ui/layout/GridLayout.h"
#include "scenes/Widgets.h"
#include "scenes/grid/Tile.h"

namespace tolm {
namespace {

void BuildSlot(SceneObject& object) {
  object.Add<RectTransform>(kTileSize);
  object.Add<CanvasTileModelController>().forceHasNoChildDeselectableRegions = true;
}

}  // namespace

CanvasBasedGrid& MakeGrid(Scene& scene, SceneObject& root, const GridShape& shape) {
  auto& pool = scene.Add("Tile pool").Add<SimpleObjectPoolManager>();
  pool.poolName = CanvasTileModelController::kPoolName;
  pool.objectTemplate = BuildTile;
  pool.initialSize = shape.columns * shape.rows;

  // Every cell brings a gap along, and the last one is taken off: 4 columns and 3 rows give 4 *
  // 1.08 - 0.08 = 4.24 by 3 * 0.607 - 0.08 = 1.741.
  const Vector2 window = Vector2(shape.columns, shape.rows) * (kTileSize + kTileGap) - kTileGap;
  MakeMenuCanvas(root, shape.position, window);
  SceneObject& scroller = AddBox(root, "scroll view", {.size = window});
  Image& viewport = AddShape(scroller, "viewport", {}, kClear);
  viewport.GetRectTransform().Stretch();
  SceneObject& content = AddBox(viewport.Owner(), "films", {});

  auto& view = scroller.Add<GridScrollView>();
  view.viewport = viewport.GetRectTransform();
  view.content = RectTransform::Of(content);
  view.horizontal = view.vertical = view.inertia = false;
  view.movementType = ScrollView::Movement::Clamped;
  view.scrollSensitivity = 0;

  auto& layout = content.Add<GridLayout>();
  layout.cellSize = kTileSize;
  layout.spacing = Vector2(kTileGap);
  layout.lineLength = shape.rows;
  layout.fitToContent = true;

  auto& grid = content.Add<CanvasBasedGrid>();
  grid.rootGridObject = root;
  grid.tile = BuildSlot;
  grid.numberOfElementsVisible = shape.columns;
  grid.disableCurve = true;
  grid.mask = viewport.Owner().Add<Mask>();
  grid.mask->SetEnabled(false);
  grid.maskImage = viewport;
  view.onValueChanged.Bind(&grid, &CanvasBasedGrid::OnScroll);
  return grid;
}

}  // namespace tolm
