/*
 * Gives the canvas one quad that spreads its picture over the object's rectangle, with the chosen
 * fit and shape.
 */
#pragma once

#include "platform/ui/canvas/Graphic.h"

namespace tolm {

/// A picture.
class RawImage : public Graphic {
 public:
  TexturePtr texture;
  Fit fit = Fit::Stretch;
  Shape shape;

  std::optional<Quad> MakeQuad() override {
    return Quad{
        .rect = GetRectTransform().GetRect(), .texture = texture, .fit = fit, .shape = shape};
  }
};

}  // namespace tolm
