#pragma once

#include <string>

#include "platform/ui/canvas/Image.h"
#include "platform/ui/controls/Button.h"

namespace tolm {

/// What a button shows besides its text.
struct ButtonAppearance {
  TexturePtr icon;
  Color plate = kWhite;
};

/// The parts of its button that an appearance changes.
class ButtonAnimator : public Component {
 public:
  Ref<Image> icon;
  Ref<Image> plate;

  void SetController(const ButtonAppearance& appearance) const;
};

/// One of the looks, with its action, that a button of the film's page can take.
struct ButtonInfo {
  std::string text;  ///< A text key until `Setup`.
  ButtonAppearance animatorController;
  SceneEvent<> clickEvent;

  /// Translates the text; a key without a translation stays.
  void Setup();
  /// The button must not outlive this look.
  void Populate(Button& button) const;
};

}  // namespace tolm
