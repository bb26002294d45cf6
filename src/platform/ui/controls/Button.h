#pragma once

#include "platform/ui/controls/Selectable.h"

namespace tolm {

/// Raises `onClick` when it is clicked or submitted, unless it is switched off.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  SceneEvent<> onClick;

  void OnPointerClick(PointerEvent&) override { Press(); }
  void OnSubmit(UiEvent&) override { Press(); }

 private:
  void Press() const {
    if (IsInteractable()) onClick.Raise();
  }
};

}  // namespace tolm
