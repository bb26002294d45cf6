#pragma once

#include "platform/engine/scene/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// A menu that slides in from the left, and takes the place of the film grid while it is open.
class BaseMenu : public Component {
 public:
  /// Anchored to the left edge of the menu's own rectangle.
  Ref<CanvasGroup> slidePanel;
  Ref<SceneObject> QAOpenButton;
  Ref<Button> CloseButton;
  float slideTime = 0.3f;
  Ease slideInType = Ease::Linear;
  Ease slideOutType = Ease::Linear;
  float fadeTime = 0.3f;
  Ease fadeType = Ease::Linear;
  /// Where the panel's left edge is while the menu is open.
  float slideOutOffset = 0;

  virtual void Open();
  virtual void Close();

 protected:
  void OnCreate() override;

 private:
  void Show(bool open);
  void Fade(float val) const { slidePanel->alpha = val; }
  void Slide(float val) const;
  void SlideInComplete() const { slidePanel->interactable = true; }

  float slideInOffset = 0;
};

}  // namespace tolm
