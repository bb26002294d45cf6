#pragma once

namespace tolm {

/// Whether the tiles or a panel are shown, or which way they are changing places.
enum class GridState { Unknown, Grid, isTweeningToPanel, Panel, isTweeningToGrid };

/// Where a slot stands against the grid's window.
enum class CellVisibilityState {
  FullyVisible,
  PartiallyVisible,
  FullyInvisibleButSelectable,  ///< The column just outside either edge.
  FullyInvisible,
};

/// Hears of the grid's four events, when it is put into `CanvasBasedGrid::listeners`.
class GridEventListener {
 public:
  virtual void OnChangedGridState(GridState state) = 0;
  /// `value` is 1 at the grid and 0 at the panel.
  virtual void OnChangingGridState(GridState state, float value) = 0;
  virtual void OnGridItemRemoved(int index) = 0;
  virtual void OnGridScrolled() = 0;

 protected:
  ~GridEventListener() = default;
};

}  // namespace tolm
