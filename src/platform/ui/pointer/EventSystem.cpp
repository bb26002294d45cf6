/*
 * Keeps track of the selected object and runs one input module per frame, switching modules when
 * another becomes the first that is enabled.
 */
#include "platform/ui/pointer/EventSystem.h"

#include <algorithm>

namespace tolm {

EventSystem& InputModule::GetEventSystem() const { return Owner().Require<EventSystem>(); }

void EventSystem::SetSelected(SceneObject* object) {
  // A handler that selects in turn would leave two objects believing that they are selected.
  if (selecting || object == selected.Get()) return;
  selecting = true;
  UiEvent event;
  Send(selected.Get(), &DeselectHandler::OnDeselect, event);
  // Changes between the two events: a deselect handler still finds the old object in Selected, a
  // select handler the new one.
  selected = object;
  Send(object, &SelectHandler::OnSelect, event);
  selecting = false;
}

void EventSystem::OnFrame() {
  // With several systems enabled, the others stay idle.
  if (Current() != this) return;
  const auto modules = Owner().GetAll<InputModule>();
  const auto found = std::ranges::find_if(modules, &Component::IsActiveAndEnabled);
  InputModule* wanted = found == modules.end() ? nullptr : *found;
  if (wanted != module.Get()) {
    // The old module lets go before the new one starts, and the new one already processes input in
    // this same frame.
    if (module) module->DeactivateModule();
    module = wanted;
    if (module) module->ActivateModule();
  }
  if (module) module->Process();
}

}  // namespace tolm
