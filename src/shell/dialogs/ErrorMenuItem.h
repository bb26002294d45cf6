#pragma once

#include <array>

#include "platform/ui/text/Text.h"
#include "shell/dialogs/ErrorType.h"

namespace tolm {

/// One of a dialog's buttons.
struct ErrorMenuButton {
  Ref<Text> ButtonText;
  /// Its object is what is shown, hidden and moved.
  Ref<Graphic> ButtonImage;
  bool active = true;
  ErrorButtonAction action = ErrorButtonAction::None;

  void SetPos(float x) const;
  /// Only hides a button that is not `active`; the others follow the dialog's canvas group.
  void SetOpac(float opacity) const;
};

/// What a dialog is made of.
struct ErrorMenuItem {
  // The parents of these two are shown and hidden with the dialog.
  Ref<Text> text;
  Ref<Text> title;
  ErrorMenuButton ButtonA;
  ErrorMenuButton ButtonB;
  ErrorMenuButton ButtonC;

  std::array<ErrorMenuButton*, 3> Buttons() { return {&ButtonA, &ButtonB, &ButtonC}; }

  /// A button that is not `active` stays hidden.
  void SetActive(bool shown);
  void SetOpac(float opacity);
};

}  // namespace tolm
