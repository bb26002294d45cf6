#pragma once

#include <string>

#include "platform/ui/text/Text.h"

namespace tolm {

/// A text field that is typed on the scene's keyboard.
class InputHandler : public Component {
 public:
  // Qualified, since inside the class `Text` names the field's text.
  Ref<tolm::Text> TextObject;
  Ref<tolm::Text> placeholder;  ///< Shown while the text is empty; optional.

  const std::string& Text() const { return TextObject->GetText(); }
  void SetText(const std::string& text) const;

  /// For the scene to bind to the field's button.
  void OnClick();
  void OnInputComplete(const std::string& text) const { SetText(text); }
  void OnKeyboardClose();
};

}  // namespace tolm
