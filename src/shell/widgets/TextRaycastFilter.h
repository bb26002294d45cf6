#pragma once

#include <algorithm>

#include "platform/ui/text/Text.h"

namespace tolm {

/// Lets the pointer hit the label on its object only where a line of it is shown.
class TextRaycastFilter : public Component, public RaycastFilter {
 public:
  bool AcceptsHit(Vector3 worldPoint) override {
    const Vector2 point(GetTransform().InverseTransformPoint(worldPoint));
    return std::ranges::any_of(text->Lines(), [&](const ShapedText::Line& line) {
      return !line.isBlank && line.bounds.Contains(point);
    });
  }

 private:
  void OnCreate() override { text = Owner().Require<Text>(); }

  Ref<Text> text;
};

}  // namespace tolm
