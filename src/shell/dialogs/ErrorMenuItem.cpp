/*
 * Shows, hides and moves a dialog's texts and buttons by switching whole scene objects on and off.
 * A button's own `active` flag has the last word: neither showing the dialog nor setting its
 * opacity can bring back a button without it.
 */
#include "shell/dialogs/ErrorMenuItem.h"

namespace tolm {

void ErrorMenuButton::SetPos(float x) const {
  Transform& transform = ButtonImage->GetTransform();
  transform.SetLocalPosition({x, transform.LocalPosition().y, transform.LocalPosition().z});
}

void ErrorMenuButton::SetOpac(float /*opacity*/) const {
  if (!active) ButtonImage->Owner().SetActive(false);
}

void ErrorMenuItem::SetOpac(float opacity) {
  for (const ErrorMenuButton* button : Buttons()) button->SetOpac(opacity);
}

void ErrorMenuItem::SetActive(bool shown) {
  text->Owner().Parent()->SetActive(shown);
  title->Owner().Parent()->SetActive(shown);
  for (const ErrorMenuButton* button : Buttons()) {
    button->ButtonImage->Owner().SetActive(shown && button->active);
  }
}

}  // namespace tolm
