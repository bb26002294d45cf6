/*
 * Drives one canvas cursor per pointer and turns each pointer's ray into hover, click and drag
 * events. InitCursors must run first, because it sizes the lists that the other methods index by
 * pointer number. GetLookPointerEventData then casts the ray and stores the hit, and UpdateCursor
 * places the cursor from it. A press ends either in HandlePointerUp, which may click, or in
 * HandleBeginDrag, which releases the press without a click and leaves HandleDragEnd to finish.
 */
#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/legacy/controllers/MotionControllerInput.h"

namespace tolm {
namespace {

constexpr int kCursorSortingOrder = 1000;
constexpr float kCursorSize = 100;
// Added to the hit point so that the cursor does not lie in the very plane it marks.
const Vector3 kCursorLift{0, 0, -0.001f};

/// Keeps a cursor from hiding what it points at.
class IgnoreRaycast : public Component, public RaycastFilter {
 public:
  bool AcceptsHit(Vector3) override { return false; }
};

}  // namespace

// The length of Cursors on entry decides how many pointers there are. A missing sprite is logged
// once per cursor, and set-up goes on without it.
void MotionControllerInput::InitCursors() {
  const std::size_t count = Cursors.size();
  CursorImages.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& cursor = SceneObject::Create(fmt::format("Cursor {}", i));
    Cursors[i] = cursor.Add<RectTransform>(Vector2(kCursorSize));
    cursor.Add<Canvas>().sortingOrder = kCursorSortingOrder;
    cursor.Add<IgnoreRaycast>();
    cursor.Add<GraphicRaycaster>();
    CursorImages[i] = cursor.Add<Image>();
    CursorImages[i]->sprite = CursorSprite;
    CursorImages[i]->material = CursorMaterial;
    if (!CursorSprite) {
      Log::Error("Set CursorSprite on " + Owner().name +
                 " to the sprite you want to use as your cursor.");
    }
  }
  // These lists must stay as long as Cursors: HoveringCursor turns a position in CurrentPoint
  // straight into an index there.
  for (auto* objects : {&CurrentPoint, &CurrentPressed, &CurrentDragging}) {
    objects->assign(count, nullptr);
  }
  PointEvents.assign(count, {});
}

void MotionControllerInput::InitCanvases() const {
  for (Canvas* canvas : Scenes::FindAll<Canvas>()) canvas->eventCamera = ControllerCamera;
}

bool MotionControllerInput::GetLookPointerEventData(int index) {
  PointerEvent& event = PointEvents.at(index);
  event.used = false;
  event.scrollDelta = {};
  // Without ControllerCamera the viewer's camera aims the pointer. With neither, the ray of the
  // previous call is cast again.
  if (const Camera* camera = ControllerCamera ? ControllerCamera.Get() : Camera::Viewer()) {
    event.ray = {camera->GetTransform().Position(), camera->GetTransform().Forward()};
  }
  event.hit = Raycast(event.ray);
  // Only raised here, so a pointer that misses does not cancel the hit of another.
  if (event.hit.object) GuiHit = true;
  return true;
}

void MotionControllerInput::UpdateCursor(int index, const PointerEvent& pointData) const {
  SceneObject& cursor = Cursors.at(index)->Owner();
  // Visibility follows the stored raycast hit, while the placing below follows pointData.
  cursor.SetActive(static_cast<bool>(PointEvents.at(index).hit.object));
  if (!cursor.ActiveSelf() || !pointData.entered) return;

  const SceneObject& entered = *pointData.entered;
  const auto* rect = entered.Get<RectTransform>();
  const auto hit = rect ? rect->HitPlane(pointData.ray) : std::nullopt;
  // An object without a RectTransform, or a ray that misses its plane, leaves the cursor with its
  // last position and colour.
  if (!hit) return;

  // Bit n of the mask stands for layer n: a mask of 5 (binary 101) shows the cursor on layers 0
  // and 2. Elsewhere it turns clear but stays active.
  const bool shown = (cursorDisplayMask >> entered.layer) & 1;
  CursorImages.at(index)->color = shown ? kWhite : kClear;
  const Vector3 point = pointData.ray.At(hit->distance) + kCursorLift;
  cursor.transform.SetPosition(point);
  cursor.transform.SetRotation(entered.transform.Rotation());
  const Camera* camera = Camera::Main();
  const float distance = camera ? glm::distance(point, camera->GetTransform().Position()) : 0;
  // Growing with distance keeps the apparent size steady: at 3 units the scale is three times
  // NormalCursorScale, and at half a unit it is held at one times.
  cursor.transform.SetLocalScale(Vector3(NormalCursorScale * std::max(1.0f, distance)));
}

RectTransform* MotionControllerInput::HoveringCursor(const SceneObject* testObj) const {
  const auto found = std::ranges::find(CurrentPoint, testObj, &Ref<SceneObject>::Get);
  return found == CurrentPoint.end() ? nullptr : Cursors.at(found - CurrentPoint.begin()).Get();
}

bool MotionControllerInput::ShouldStartDrag(const PointerEvent&, int index) const {
  // The dot product of unit vectors is the cosine of the angle between them, so the threshold is a
  // cosine too. It is 1 while the ray has not turned and falls as it turns away, hence "less than"
  // starts the drag.
  return glm::dot(Normalized(RayDirectionOnClick.at(index)),
                  Normalized(RayDirectionCurrent.at(index))) < angleDragThreshold;
}

// Runs on release, so the down and click events arrive together. The object that takes the down
// event also gets the click; if none does, the click looks for its own taker from the pressed
// object upwards.
void MotionControllerInput::HandlePointerClick(int index) {
  PointerEvent& event = PointEvents.at(index);
  SceneObject* pressed = CurrentPressed.at(index).Get();
  SceneObject* target = SendUpwards(pressed, &PointerDownHandler::OnPointerDown, event);
  if (target) {
    Send(target, &PointerClickHandler::OnPointerClick, event);
  } else {
    target = SendUpwards(pressed, &PointerClickHandler::OnPointerClick, event);
  }
  if (!target) return;

  // The press moves to the object that responded, which may be an ancestor. HandlePointerUp holds
  // a reference to this entry, so its later events go there as well.
  event.pressed = CurrentPressed[index] = target;
  Select(target);
  ButtonUsed = true;
}

void MotionControllerInput::HandleBeginDrag(int index) {
  PointerEvent& event = PointEvents.at(index);
  Send(CurrentPressed.at(index).Get(), &BeginDragHandler::OnBeginDrag, event);
  // Must be set before HandlePointerUp, which would otherwise click an object that is still under
  // the pointer. The dragged object is likewise copied first, because that call clears the press.
  event.dragging = true;
  event.dragged = CurrentDragging[index] = CurrentPressed[index];
  HandlePointerUp(index);
}

void MotionControllerInput::HandlePointerUp(int index) {
  Ref<SceneObject>& pressed = CurrentPressed.at(index);
  if (!pressed) return;
  PointerEvent& event = PointEvents[index];
  if (pressed == CurrentPoint[index] && !event.dragging) {
    HandlePointerClick(index);
    Send(pressed.Get(), &SubmitHandler::OnSubmit, event);
  }
  Send(pressed.Get(), &PointerUpHandler::OnPointerUp, event);
  Send(pressed.Get(), &DeselectHandler::OnDeselect, event);
  event.pressed = pressed = nullptr;
}

void MotionControllerInput::HandleDragEnd(int index) {
  Ref<SceneObject>& dragged = CurrentDragging.at(index);
  if (!dragged) return;
  PointerEvent& event = PointEvents[index];
  Send(dragged.Get(), &EndDragHandler::OnEndDrag, event);
  // The drop goes to what lies under the pointer, not to the dragged object, and is sent before
  // the event forgets what was dragged.
  SendUpwards(CurrentPoint[index].Get(), &DropHandler::OnDrop, event);
  event.dragged = dragged = nullptr;
  event.dragging = false;
}

}  // namespace tolm
