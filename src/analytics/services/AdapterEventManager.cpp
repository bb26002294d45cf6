/*
 * Subscribes a service's handlers when the component is created and, with the listener pointers it
 * kept, takes them off the bus when it is destroyed.
 */
#include "analytics/services/AdapterEventManager.h"

namespace tolm {

void AdapterEventManager::OnCreate() {
  for (BusHandler& handler : Handlers()) {
    listeners.emplace_back(handler.event, EventManager::MakeListener(std::move(handler.handle)));
    EventManager::StartListening(handler.event, listeners.back().second);
  }
}

void AdapterEventManager::OnDestroy() {
  for (const auto& [event, listener] : listeners) EventManager::StopListening(event, listener);
}

}  // namespace tolm
