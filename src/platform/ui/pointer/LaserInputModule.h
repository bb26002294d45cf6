#pragma once

#include <vector>

#include "platform/ui/pointer/EventSystem.h"
#include "platform/ui/pointer/LaserPointer.h"

namespace tolm {

/// Works the interface with the controller's laser and touchpad button.
///
/// Enter and exit go to the object hit and to all above it; down, click and drag go to the nearest
/// handler. A press selects, and the selection ends when the pointer leaves. The select key submits
/// what is pointed at.
class LaserInputModule : public InputModule {
 public:
  /// Without a pointer the module does nothing.
  Ref<LaserPointer> pointer;

  /// Whether a press along the ray would go to a control, not to empty space or a mere backdrop.
  static bool IsControlAlong(const Ray& ray);

  void Process() override;
  void DeactivateModule() override;

 private:
  void Hover(SceneObject* object);
  void Press();
  void Drag();
  void Release();

  PointerEvent event;
  std::vector<Ref<SceneObject>> hovered;  ///< Innermost first.
  Ref<SceneObject> clickTarget;
};

}  // namespace tolm
