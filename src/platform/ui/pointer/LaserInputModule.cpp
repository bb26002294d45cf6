/*
 * Turns the controller's ray and button into pointer events, once per call of Process. Each pass
 * casts the ray and updates the hover first, because Press and Release take their target from
 * `event.entered`; then the button's state picks press, drag or release. The single `event` lives
 * on between frames and carries the pressed and dragged objects from Press to Release, which
 * clears them.
 */
#include "platform/ui/pointer/LaserInputModule.h"

#include <algorithm>
#include <utility>

#include "platform/engine/input/Input.h"

namespace tolm {
namespace {

/// A press becomes a drag once the laser has turned by two degrees.
constexpr float kDragCosine = 0.99939f;

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

bool LaserInputModule::IsControlAlong(const Ray& ray) {
  SceneObject* object = Raycast(ray).object.Get();
  return FindHandler<PointerDownHandler>(object) || FindHandler<PointerClickHandler>(object);
}

void LaserInputModule::Process() {
  if (!pointer || !Input::Current().controllerConnected) {
    // Losing the pointer or the controller ends the hover and any press under way, so no control
    // is left waiting for its exit or up event.
    DeactivateModule();
    return;
  }
  event.ray = LaserPointer::WorldRay();
  event.hit = Raycast(event.ray);
  pointer->Show(event.ray, event.hit);
  Hover(event.hit.object.Get());

  if (Input::WentDown(ControllerButton::Click)) {
    Press();
  } else if (Input::IsHeld(ControllerButton::Click)) {
    Drag();
  } else if (Input::WentUp(ControllerButton::Click)) {
    Release();
  }
  if (Input::WentDown(Key::Space))
    SendUpwards(event.entered.Get(), &SubmitHandler::OnSubmit, event);

  const SceneObject* selected = GetEventSystem().Selected();
  // A drag may slip off its control without ending the selection, as happens easily with a slider.
  if (selected && !event.dragging && !(event.entered && event.entered->IsWithin(*selected))) {
    GetEventSystem().SetSelected(nullptr);
  }
}

void LaserInputModule::DeactivateModule() {
  // The hover is cleared first so that Release finds nothing under the laser: a press under way
  // gets its up event, and a drag its end, but no click.
  Hover(nullptr);
  Release();
}

void LaserInputModule::Hover(SceneObject* object) {
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* above = object; above; above = above->Parent()) now.emplace_back(above);
  const auto before = std::exchange(hovered, now);
  event.entered = object;

  // Just the difference between the two chains gets events. Moving between two children of one
  // panel exits one and enters the other, while the panel hears nothing.
  for (const auto& left : before) {
    if (!Contains(now, left)) Send(left.Get(), &PointerExitHandler::OnPointerExit, event);
  }
  for (const auto& entered : now) {
    if (!Contains(before, entered))
      Send(entered.Get(), &PointerEnterHandler::OnPointerEnter, event);
  }
}

void LaserInputModule::Press() {
  SceneObject* object = event.entered.Get();
  event.pressRay = event.ray;
  // Set anew for each press, before the potential drag event below, whose handler may turn it off
  // for this press as Slider does.
  event.useDragThreshold = true;
  clickTarget = FindHandler<PointerClickHandler>(object);
  event.dragged = FindHandler<DragHandler>(object);
  event.pressed = SendUpwards(object, &PointerDownHandler::OnPointerDown, event);
  // When nothing handles the down event, the click target still gets the up event.
  if (!event.pressed) event.pressed = clickTarget;
  Send(event.dragged.Get(), &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void LaserInputModule::Drag() {
  if (!event.dragged) return;
  if (!event.dragging) {
    // For unit directions the dot product is the cosine of the turn and falls as the angle grows:
    // 1 degree gives 0.99985, not yet a drag, and 3 degrees 0.99863, which is one. Without the
    // threshold, any change of direction will do.
    const bool moved = event.useDragThreshold
                           ? glm::dot(event.ray.direction, event.pressRay.direction) < kDragCosine
                           : event.ray.direction != event.pressRay.direction;
    if (!moved) return;
    event.dragging = true;
    // The first drag event follows in the same frame.
    Send(event.dragged.Get(), &BeginDragHandler::OnBeginDrag, event);
  }
  Send(event.dragged.Get(), &DragHandler::OnDrag, event);
}

void LaserInputModule::Release() {
  SceneObject* object = event.entered.Get();
  Send(event.pressed.Get(), &PointerUpHandler::OnPointerUp, event);
  // A hand that trembles still clicks, as long as it stays on the control.
  if (clickTarget && clickTarget == FindHandler<PointerClickHandler>(object)) {
    Send(clickTarget.Get(), &PointerClickHandler::OnPointerClick, event);
  } else if (event.dragging) {
    // A drag that ends on the control where its press began, if that takes clicks, counts as a
    // click; otherwise what lies under the laser is offered the drop.
    SendUpwards(object, &DropHandler::OnDrop, event);
  }
  if (event.dragging) Send(event.dragged.Get(), &EndDragHandler::OnEndDrag, event);

  // Cleared only now, so that the handlers above can still read what was dragged.
  event.dragging = false;
  event.pressed = event.dragged = clickTarget = nullptr;
}

}  // namespace tolm
