#pragma once

#include "home/grid/CanvasBasedGrid.h"

namespace tolm {

/// Shows or hides its object, or tells the scene's listeners to, as a panel comes and goes.
class CanvasGridEventInterceptor : public Component {
 public:
  bool disableOnGrid = false;
  bool disableOnDetail = false;
  SceneEvent<bool> SetActiveEvent;

  virtual void OnChangeGrid(GridState newGridState) {
    if (newGridState == GridState::isTweeningToPanel) SetObjectActive(!disableOnDetail);
    if (newGridState == GridState::Grid) SetObjectActive(!disableOnGrid);
  }

  virtual void SetObjectActive(bool isActive) {
    SetActiveOrRelay(Owner(), SetActiveEvent, isActive);
  }

 private:
  void OnFirstFrame() override {
    CanvasBasedGrid::OnChangedGridState.Subscribe(this, &CanvasGridEventInterceptor::OnChangeGrid);
  }
};

}  // namespace tolm
