#pragma once

#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/pointer/UiEvents.h"

namespace tolm {

/// Moves `content`, a child of `viewport`, by drags, scroll events and code.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;  ///< Seconds in which content pulled past its end mostly returns.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
  float scrollSensitivity = 1;
  Vector2 velocity;

  /// Raised late in each frame in which the content has moved or changed its size.
  SceneEvent<Vector2> onValueChanged;

  /// 0 shows the content's left or bottom end and 1 the other; 0 for content that fits.
  Vector2 NormalizedPosition() const;
  /// Only along the axes that scroll.
  void SetNormalizedPosition(Vector2 position);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { lastDragPoint.reset(); }
  void OnScroll(PointerEvent& event) override;

 private:
  void OnLateFrame() override;

  Rect ContentInViewport() const;
  Vector2 Overshoot() const;
  void MoveContent(Vector2 step);
  void Coast();

  std::optional<Vector2> lastDragPoint;
  Rect lastContent;
};

}  // namespace tolm
