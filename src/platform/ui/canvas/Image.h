#pragma once

#include "platform/ui/canvas/Graphic.h"

namespace tolm {

/// An icon or a plain shape, whole or filled in part.
class Image : public Graphic {
 public:
  TexturePtr sprite;
  Shape shape;
  Fill fill = Fill::Whole;
  float fillAmount = 1;

  std::optional<Quad> MakeQuad() override {
    return Quad{.rect = GetRectTransform().GetRect(),
                .texture = sprite,
                .shape = shape,
                .fill = fill,
                .fillAmount = Clamp01(fillAmount)};
  }
};

}  // namespace tolm
