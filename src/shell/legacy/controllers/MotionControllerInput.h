#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/graphics/Camera.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/pointer/EventSystem.h"

namespace tolm {

/// An input module that works the selected object with move, submit and cancel events. It also
/// offers the steps of pointing with several controllers, each with a cursor of its own, but takes
/// none of them by itself.
class MotionControllerInput : public InputModule {
 public:
  float m_InputActionsPerSecond = 10;
  /// The wait before the second move in one direction.
  float m_RepeatDelay = 0.5f;

  TexturePtr CursorSprite;
  MaterialPtr CursorMaterial;
  /// For each metre from the main camera.
  float NormalCursorScale = 0.00025f;
  /// One bit for each layer on which a cursor can be seen.
  std::uint32_t cursorDisplayMask = 0;
  Ref<Camera> ControllerCamera;
  /// A press becomes a drag when the cosine between the two rays falls below this.
  float angleDragThreshold = 0.95f;

  // One entry for each controller. The scene sizes the first three, and `InitCursors` the others.
  std::vector<Ref<RectTransform>> Cursors;
  std::vector<Vector3> RayDirectionCurrent, RayDirectionOnClick;
  std::vector<Ref<Image>> CursorImages;
  std::vector<Ref<SceneObject>> CurrentPoint, CurrentPressed, CurrentDragging;
  std::vector<PointerEvent> PointEvents;

  /// In this frame a look ray hit something, and a click reached a handler.
  bool GuiHit = false;
  bool ButtonUsed = false;

  void Process() override;
  void DeactivateModule() override { ClearSelection(); }
  void ActivateModule() override;

  void ClearSelection() const { GetEventSystem().SetSelected(nullptr); }
  /// Selects nothing unless the object, or one above it, handles being selected.
  void Select(SceneObject* go) const;

  // Each answers whether its event was used.
  bool SendUpdateEventToSelectedObject() const;
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject() const;
  /// Always zero with a controller that has no stick.
  virtual Vector2 GetRawMoveVector() const;

  void InitCursors();
  void InitCanvases() const;
  /// Casts a ray through the middle of the view. Always true.
  bool GetLookPointerEventData(int index);
  void UpdateCursor(int index, const PointerEvent& pointData) const;
  /// The first cursor that points at the object, or null.
  RectTransform* HoveringCursor(const SceneObject* testObj) const;
  bool ShouldStartDrag(const PointerEvent& pointerEvent, int index) const;
  void HandlePointerClick(int index);
  void HandleBeginDrag(int index);
  void HandlePointerUp(int index);
  void HandleDragEnd(int index);

 private:
  float m_PrevActionTime = 0;
  Vector2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  Ray m_MousePosition, m_LastMousePosition;
};

}  // namespace tolm
