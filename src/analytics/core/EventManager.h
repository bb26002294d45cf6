#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/core/EventParam.h"

namespace tolm {

/// The analytics bus: named events, handed to their listeners at once and in order. Unlike an
/// `Event` it calls a listener as often as it was added, and lets each change what the next sees.
class EventManager {
 public:
  /// Shared, because the pointer is what tells one listener from another.
  using Listener = std::shared_ptr<const std::function<void(EventParam&)>>;

  static Listener MakeListener(std::function<void(EventParam&)> handler) {
    return std::make_shared<Listener::element_type>(std::move(handler));
  }

  static void StartListening(std::string_view eventName, Listener listener);
  /// Takes back the listener's last subscription.
  static void StopListening(std::string_view eventName, const Listener& listener);

  /// What a listener throws stops the others and reaches the caller.
  static void TriggerEvent(std::string_view eventName, EventParam eventParam);

 private:
  /// Event name to its listeners in the order they were added. An entry is never removed; its
  /// list can become empty.
  static inline std::map<std::string, std::vector<Listener>, std::less<>> eventDictionary;
};

}  // namespace tolm
