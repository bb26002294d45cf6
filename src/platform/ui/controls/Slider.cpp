/*
 * Turns presses, drags and sideways moves into a value within the range, and shows it through the
 * anchors of the fill and the handle. These inputs go through SetValue, which has the value
 * clamped and the visuals placed before it tells listeners.
 */
#include "platform/ui/controls/Slider.h"

#include <cmath>

namespace tolm {

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // Keeps the old value for NaN, such as the 0 / 0 that OnDrag gets from a track of zero width hit
  // at its left edge.
  if (std::isnan(newValue)) return;
  value = glm::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);

  const float x = NormalizedValue();
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {x, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({x, handle->AnchorMin().y}, {x, handle->AnchorMax().y});
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!IsInteractable()) return;
  const RectTransform& track = Owner().Require<RectTransform>();
  if (const auto hit = track.HitPlane(event.ray)) {
    const Rect& rect = track.GetRect();
    // On a track from -50 to 50, a hit at 25 is 75 / 100 = 0.75 of the range. HitPlane also
    // reports points outside the rectangle, so a drag past either end holds the end value.
    SetValue(Lerp(minValue, maxValue, (hit->local.x - rect.min.x) / rect.Width()));
  }
}

void Slider::OnMove(MoveEvent& event) {
  const bool left = event.direction == MoveDirection::Left;
  // Up and down, and moves on a control that is switched off, go on to choose another control.
  if (!IsInteractable() || (!left && event.direction != MoveDirection::Right)) {
    Selectable::OnMove(event);
    return;
  }
  const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
  SetValue(value + (left ? -step : step));
}

}  // namespace tolm
