#pragma once

#include "platform/ui/canvas/RawImage.h"
#include "shell/widgets/SelectableCustom.h"

namespace tolm {

/// Lights the outline of the picture on its object while that is pointed at.
class TintEdgeWhenHovered : public SelectableCustom {
 public:
  void TweenColorUpdate(float val) override {
    if (img && img->material) img->material->SetFloat("_OutlineMix", val);
  }

 private:
  void OnCreate() override {
    SelectableCustom::OnCreate();
    img = Owner().Get<RawImage>();
  }

  Ref<RawImage> img;
};

}  // namespace tolm
