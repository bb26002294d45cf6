#pragma once

#include <string>

#include "platform/ui/controls/Toggle.h"
#include "scenes/Widgets.h"
#include "shell/qa/QAMenu.h"

// The pieces of the QA controls. Only testers read them, so they are not translated.

namespace tolm {

ButtonParts AddQAButton(SceneObject& parent, std::string name, Box box, std::string label);
/// A box to tick, with its label to the right.
Toggle& AddQAToggle(SceneObject& parent, std::string name, Box box, std::string label);
/// Carries a `Button` and an `InputHandler`.
SceneObject& AddQAField(SceneObject& parent, std::string name, Box box, std::string placeholder);

/// Closed, and without its `QAOpenButton`.
QAMenu& AddQAMenu(SceneObject& parent);

}  // namespace tolm
