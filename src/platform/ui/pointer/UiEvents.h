#pragma once

#include "platform/ui/pointer/Raycast.h"

// The events of the interface. A component receives one by implementing its handler interface.

namespace tolm {

struct UiEvent {
  bool used = false;
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct MoveEvent : UiEvent {
  Vector2 vector;
  MoveDirection direction = MoveDirection::None;

  /// No direction for a vector shorter than `deadZone`.
  static MoveEvent From(Vector2 vector, float deadZone);
};

struct PointerEvent : UiEvent {
  Ray ray;
  Ray pressRay;
  RaycastHit hit;
  Ref<SceneObject> entered;  ///< The innermost object under the pointer.
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  bool dragging = false;
  bool useDragThreshold = true;
  Vector2 scrollDelta;
};

#define TOLM_UI_HANDLER(Name, EventType)         \
  class Name##Handler {                          \
   public:                                       \
    virtual void On##Name(EventType& event) = 0; \
                                                 \
   protected:                                    \
    ~Name##Handler() = default;                  \
  }

// For example `PointerEnterHandler`, with `OnPointerEnter(PointerEvent&)`.
TOLM_UI_HANDLER(PointerEnter, PointerEvent);
TOLM_UI_HANDLER(PointerExit, PointerEvent);
TOLM_UI_HANDLER(PointerDown, PointerEvent);
TOLM_UI_HANDLER(PointerUp, PointerEvent);
TOLM_UI_HANDLER(PointerClick, PointerEvent);
TOLM_UI_HANDLER(InitializePotentialDrag, PointerEvent);
TOLM_UI_HANDLER(BeginDrag, PointerEvent);
TOLM_UI_HANDLER(Drag, PointerEvent);
TOLM_UI_HANDLER(EndDrag, PointerEvent);
TOLM_UI_HANDLER(Drop, PointerEvent);
TOLM_UI_HANDLER(Scroll, PointerEvent);
TOLM_UI_HANDLER(Select, UiEvent);
TOLM_UI_HANDLER(Deselect, UiEvent);
TOLM_UI_HANDLER(UpdateSelected, UiEvent);
TOLM_UI_HANDLER(Submit, UiEvent);
TOLM_UI_HANDLER(Cancel, UiEvent);
TOLM_UI_HANDLER(Move, MoveEvent);

#undef TOLM_UI_HANDLER

/// The nearest object, from `object` upwards, with an enabled component that is a `Handler`.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->GetAll<Component>()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return object;
    }
  }
  return nullptr;
}

/// Calls `method` on the object's enabled handlers, and answers whether it had any. Null is fine:
/// `Send(target, &SubmitHandler::OnSubmit, event)`.
template <class Handler, class Taken, class Given>
bool Send(SceneObject* object, void (Handler::*method)(Taken&), Given& event) {
  if (!object) return false;
  bool handled = false;
  for (Component* component : object->GetAll<Component>()) {
    auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
    if (!handler) continue;
    handled = true;
    Guarded(*component, [&] { (handler->*method)(event); });
  }
  return handled;
}

/// Sends to the nearest handler from `object` upwards, and answers its object.
template <class Handler, class Taken, class Given>
SceneObject* SendUpwards(SceneObject* object, void (Handler::*method)(Taken&), Given& event) {
  SceneObject* target = FindHandler<Handler>(object);
  Send(target, method, event);
  return target;
}

}  // namespace tolm
