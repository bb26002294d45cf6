#pragma once

#include <functional>

#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/pointer/UiEvents.h"

// What the widgets that answer the pointer have in common.

namespace tolm {

/// Treats being pointed at and being selected by the event system as one and the same.
class HoverHandler : public PointerEnterHandler,
                     public PointerExitHandler,
                     public SelectHandler,
                     public DeselectHandler {
 public:
  virtual void HandleCellSelected() = 0;
  virtual void HandleCellDeselected() = 0;

  void OnPointerEnter(PointerEvent&) override { HandleCellSelected(); }
  void OnPointerExit(PointerEvent&) override { HandleCellDeselected(); }
  void OnSelect(UiEvent&) override { HandleCellSelected(); }
  void OnDeselect(UiEvent&) override { HandleCellDeselected(); }

 protected:
  ~HoverHandler() = default;
};

/// Starts the quarter-second tween of a tint in place of `lastTweenID`, and answers its id.
int RestartTint(Component& widget, int lastTweenID, float from, float to,
                std::function<void(float)> onStep);

/// Brings a widget forward from its resting depth, fully when `hover` is 1.
void LiftTowardsViewer(RectTransform& widget, float restingZ, float hover);

}  // namespace tolm
