#include "shell/qa/InputHandler.h"

#include "home/search/VRKeyboard.h"

namespace tolm {

void InputHandler::SetText(const std::string& text) const {
  if (placeholder) placeholder->Owner().SetActive(text.empty());
  TextObject->SetText(text);
}

void InputHandler::OnClick() {
  VRKeyboard& keyboard = *VRKeyboard::Instance;
  // Otherwise the field that had the keyboard would take this one's text as well.
  if (keyboard.isOpen) keyboard.Close();
  keyboard.Open(Text());
  VRKeyboard::OnInputComplete.Subscribe(this, &InputHandler::OnInputComplete);
  VRKeyboard::OnKeyboardClose.Subscribe(this, &InputHandler::OnKeyboardClose);
}

void InputHandler::OnKeyboardClose() {
  VRKeyboard::OnInputComplete.Unsubscribe(this);
  VRKeyboard::OnKeyboardClose.Unsubscribe(this);
}

}  // namespace tolm
