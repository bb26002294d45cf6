#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// A value picked along the width of its object's rectangle, by a press or a drag.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fill;    ///< Stretched over its parent from the left edge to the value.
  Ref<RectTransform> handle;  ///< Anchored in its parent at the value.
  SceneEvent<float> onValueChanged;

  float Value() const { return value; }
  float NormalizedValue() const;
  /// Raises `onValueChanged` when the value, once clamped, is a new one.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  void OnPointerDown(PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;
  void OnMove(MoveEvent& event) override;

 private:
  void OnCreate() override { SetValueWithoutNotify(value); }

  float value = 0;
};

}  // namespace tolm
