/*
 * Moves a content rectangle behind a viewport. Drags and scrolls shift it at once, and a drag also
 * leaves a velocity. `OnLateFrame` then coasts or springs back while no drag point is held, clamps
 * if asked to, and reports the frame's movement in a single event.
 */
#include "platform/ui/controls/ScrollView.h"

#include <cmath>
#include <utility>

#include "platform/engine/core/Time.h"

namespace tolm {

Vector2 ScrollView::NormalizedPosition() const {
  const Rect inside = ContentInViewport();
  const Rect& window = viewport->GetRect();
  const Vector2 hidden = inside.Size() - window.Size();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    // With a window from 0 to 100 and content from -50 to 250, 200 units are hidden and the
    // position is 50 / 200 = 0.25.
    if (hidden[axis] > 1e-5f) position[axis] = (window.min[axis] - inside.min[axis]) / hidden[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  const Rect inside = ContentInViewport();
  const Rect& window = viewport->GetRect();
  // Content smaller than the window hides nothing, so any position lines up their lower edges.
  const Vector2 hidden = glm::max(inside.Size() - window.Size(), 0.0f);
  MoveContent(window.min - position * hidden - inside.min);
  velocity = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  velocity = {};
  if (const auto hit = viewport->HitPlane(event.pressRay)) lastDragPoint = hit->local;
}

void ScrollView::OnDrag(PointerEvent& event) {
  const auto hit = viewport->HitPlane(event.ray);
  if (!hit || !lastDragPoint) return;
  Vector2 step = hit->local - *std::exchange(lastDragPoint, hit->local);
  // Beyond an edge the content follows at half speed, as if it resisted.
  if (movementType == Movement::Elastic && Overshoot() != Vector2(0)) step *= 0.5f;
  MoveContent(step);
  if (inertia && Time::Delta() > 0) {
    // Blends speeds so that one jerky frame does not decide the throw: a frame of 0.02 s counts
    // for a fifth.
    velocity = Lerp(velocity, step / Time::Delta(), Time::Delta() * 10);
  }
}

void ScrollView::OnScroll(PointerEvent& event) {
  MoveContent(Vector2(event.scrollDelta.x, -event.scrollDelta.y) * scrollSensitivity);
}

void ScrollView::OnLateFrame() {
  if (!content || !viewport) return;
  if (!lastDragPoint) Coast();
  // Comes before the comparison, so listeners are not told of a position that is about to be
  // clamped.
  if (movementType == Movement::Clamped) MoveContent(-Overshoot());

  const Rect now = ContentInViewport();
  if (std::exchange(lastContent, now) != now) onValueChanged.Raise(NormalizedPosition());
}

Rect ScrollView::ContentInViewport() const {
  const Vector2 origin(content->GetTransform().LocalPosition());
  return {origin + content->GetRect().min, origin + content->GetRect().max};
}

Vector2 ScrollView::Overshoot() const {
  if (movementType == Movement::Unrestricted) return {};
  const Rect inside = ContentInViewport();
  const Rect& window = viewport->GetRect();
  const Vector2 hidden = glm::max(inside.Size() - window.Size(), 0.0f);
  // For 300 units of content in a window from 0 to 100, the lower edge may lie from -200 to 0; at
  // 30 the overshoot is 30, at -250 it is -50.
  const Vector2 beyond = inside.min - glm::clamp(inside.min, window.min - hidden, window.min);
  // Rounding must not keep the content creeping for ever.
  return {horizontal && std::abs(beyond.x) > 1e-4f ? beyond.x : 0,
          vertical && std::abs(beyond.y) > 1e-4f ? beyond.y : 0};
}

void ScrollView::MoveContent(Vector2 step) {
  Transform& transform = content->GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() +
                             Vector3(horizontal ? step.x : 0, vertical ? step.y : 0, 0));
}

void ScrollView::Coast() {
  const float seconds = Time::Delta();
  if (const Vector2 beyond = Overshoot(); beyond != Vector2(0)) {
    velocity = {};
    // The exponential makes the return equally quick at any frame rate.
    MoveContent(-beyond * (1 - std::exp(-2 * seconds / elasticity)));
    return;
  }
  // The rate is the share of speed left after a second: 0.25 leaves half after half a second.
  velocity *= inertia ? std::pow(decelerationRate, seconds) : 0;
  if (glm::length(velocity) < 0.01f) velocity = {};
  MoveContent(velocity * seconds);
}

}  // namespace tolm
