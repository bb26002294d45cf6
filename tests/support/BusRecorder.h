#pragma once

#include <string>
#include <vector>

#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"

namespace tolm {

/// Keeps every event that is raised on the analytics bus while it lives.
class BusRecorder {
 public:
  struct Raised {
    std::string name;
    EventParam param;

    /// Empty for a key that the event lacks.
    std::string Text(std::string_view key) const { return TextOf(param, key); }
  };

  BusRecorder() {
    for (const std::string_view name : CreskEventConstants::kAll) {
      listeners.push_back(EventManager::MakeListener([this, name](const EventParam& param) {
        events.push_back({std::string(name), param});
      }));
      EventManager::StartListening(name, listeners.back());
    }
  }

  ~BusRecorder() {
    for (std::size_t i = 0; i < listeners.size(); ++i) {
      EventManager::StopListening(CreskEventConstants::kAll.at(i), listeners[i]);
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Raised& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<Raised> events;

 private:
  std::vector<EventManager::Listener> listeners;
};

}  // namespace tolm
