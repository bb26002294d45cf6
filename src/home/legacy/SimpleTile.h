#pragma once

#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RawImage.h"

namespace tolm {

/// A flat picture with a progress ring, which tells its place among its siblings when clicked.
class SimpleTile : public Component {
 public:
  Ref<RawImage> img;
  Ref<Image> spinner;
  std::function<void(int)> buttonHit;

  void Setup(TexturePtr tex) const { img->texture = std::move(tex); }

  void UpdateSpinner(float spinnerValue) const {
    spinner->Owner().SetActive(true);
    spinner->fillAmount = spinnerValue;
  }

  void OnClick() const {
    if (buttonHit) buttonHit(Owner().SiblingIndex());
  }

 private:
  void OnCreate() override {
    if (!img) img = Owner().Get<RawImage>();
    if (!spinner) spinner = Owner().GetInChildren<Image>(Inactive::Include);
  }
};

}  // namespace tolm
