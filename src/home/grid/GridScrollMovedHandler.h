#pragma once

#include "home/grid/GridScrollView.h"

namespace tolm {

/// Logs when the scroll view on its object starts and stops moving.
class GridScrollMovedHandler : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnValueChanged(Vector2 position);
  bool IsLastValue(Vector2 position) const;

  Ref<GridScrollView> scrollRect;
  Vector2 lastScrollValue;
  float lastScrolledTime = 0;
  bool scrolling = false;
};

}  // namespace tolm
