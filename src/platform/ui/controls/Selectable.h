#pragma once

#include "platform/engine/scene/Listed.h"
#include "platform/ui/pointer/UiEvents.h"

namespace tolm {

enum class Navigation { None, Automatic };

/// Base of the controls: can be switched off, selected by a press, and left by a move event. It has
/// no look of its own; other components on its object answer the pointer with one.
class Selectable : public Listed<Selectable>,
                   public PointerDownHandler,
                   public SelectHandler,
                   public MoveHandler {
 public:
  bool interactable = true;
  Navigation navigation = Navigation::Automatic;

  /// Enabled and `interactable`, and not switched off by a canvas group.
  bool IsInteractable() const;
  void Select();

  void OnPointerDown(PointerEvent& event) override;
  void OnSelect(UiEvent&) override {}
  /// Selects the nearest control in that direction.
  void OnMove(MoveEvent& event) override;
};

}  // namespace tolm
