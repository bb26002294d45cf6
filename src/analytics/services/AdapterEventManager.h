#pragma once

#include <vector>

#include "analytics/core/EventManager.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// What a service does with one event of the bus.
struct BusHandler {
  std::string_view event;
  std::function<void(const EventParam&)> handle;
};

/// The handler `handle` of the service's one instance, for `event`.
template <class Service, class Event = const EventParam&>
BusHandler Bound(std::string_view event, void (Service::*handle)(Event)) {
  return {event, [handle](const EventParam& ep) { (Service::instance().*handle)(ep); }};
}

/// Keeps a service's handlers on the bus for as long as it lives.
class AdapterEventManager : public Component {
 public:
  /// Makes the service's lasting object with a `Manager` on it. False when it already exists.
  template <class Manager>
  static bool Install(Ref<SceneObject>& adapterObject, std::string name) {
    if (adapterObject) return false;
    adapterObject = SceneObject::Create(std::move(name));
    adapterObject->KeepAcrossScenes();
    adapterObject->Add<Manager>();
    return true;
  }

 private:
  virtual std::vector<BusHandler> Handlers() = 0;

  void OnCreate() override;
  void OnDestroy() override;

  std::vector<std::pair<std::string_view, EventManager::Listener>> listeners;
};

}  // namespace tolm
