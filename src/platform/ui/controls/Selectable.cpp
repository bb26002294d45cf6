/*
 * Decides whether a control answers input, and moves the selection from one control to another. A
 * press and a move both end in Select, which hands the object to the current EventSystem; the
 * control itself keeps no selected state.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/pointer/EventSystem.h"

namespace tolm {
namespace {

Vector3 ToVector(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return -kRight;
    case MoveDirection::Right:
      return kRight;
    case MoveDirection::Up:
      return kUp;
    case MoveDirection::Down:
      return -kUp;
    default:
      // A zero direction gives each candidate in OnMove a score of 0, so nothing new is selected.
      return {};
  }
}

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // The walk starts at the control's own object and goes up to the root, so one enabled group with
  // `interactable` off is enough to refuse input.
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelected(&Owner());
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (IsInteractable() && navigation != Navigation::None) Select();
}

void Selectable::OnMove(MoveEvent& event) {
  if (navigation == Navigation::None) return;
  const Vector3 direction = GetTransform().Rotation() * ToVector(event.direction);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* other : All()) {
    if (!other->IsInteractable() || other->navigation == Navigation::None) continue;
    const Vector3 way = other->GetTransform().Position() - GetTransform().Position();
    // Passes over this control itself and others at the same position, for which the score would
    // be 0 / 0.
    if (way == Vector3(0)) continue;
    // High for what is near and straight in that direction.
    const float score = glm::dot(direction, way) / glm::dot(way, way);
    // Starting from 0 leaves out whatever lies sideways or behind. Moving right, a control 2 units
    // to the right scores 2 / 4 = 0.5, and one 1 right and 1 up scores 1 / 2 = 0.5; on such a tie
    // the earlier in the list stays.
    if (score > bestScore) {
      best = other;
      bestScore = score;
    }
  }
  if (best) best->Select();
}

}  // namespace tolm
