#pragma once

#include "platform/ui/pointer/UiEvents.h"

namespace tolm {

class EventSystem;

/// Turns one kind of input into interface events; it sits on the event system's object.
class InputModule : public Component {
 public:
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  /// Once a frame while this is the current module.
  virtual void Process() = 0;

 protected:
  EventSystem& GetEventSystem() const;
};

/// Keeps the selected object and runs the first enabled input module of its object.
class EventSystem : public Listed<EventSystem> {
 public:
  /// The first enabled one, or null.
  static EventSystem* Current() { return All().empty() ? nullptr : All().front(); }

  Ref<SceneObject> firstSelected;
  bool sendNavigationEvents = true;

  SceneObject* Selected() const { return selected.Get(); }
  /// Sends the deselect and select events; null selects nothing.
  void SetSelected(SceneObject* object);

 private:
  void OnFrame() override;

  Ref<SceneObject> selected;
  Ref<InputModule> module;
  bool selecting = false;
};

}  // namespace tolm
