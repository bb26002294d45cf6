#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// Something drawn in its object's rectangle by the canvas above it. An object has one at most.
class Graphic : public Component {
 public:
  Graphic() { isGraphic = true; }

  Color color = kWhite;
  /// Null draws plainly. The shader gets `color`, times the groups' alpha, as its tint.
  MaterialPtr material;
  /// Whether the pointer can hit it, however transparent it is.
  bool raycastTarget = true;

  RectTransform& GetRectTransform() const { return *rectTransform; }

  /// What to draw now, if anything.
  virtual std::optional<Quad> MakeQuad() = 0;
  /// Where in its own space it draws: its rectangle, unless it spills out of that.
  virtual Rect Bounds() { return rectTransform->GetRect(); }

 protected:
  void OnAttach() override { rectTransform = RectTransform::Of(Owner()); }

 private:
  Ref<RectTransform> rectTransform;
};

/// Implemented by a component that refuses pointer hits on the graphic of its object.
class RaycastFilter {
 public:
  virtual bool AcceptsHit(Vector3 worldPoint) = 0;

 protected:
  ~RaycastFilter() = default;
};

}  // namespace tolm
