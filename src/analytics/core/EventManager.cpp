/*
 * Holds one process-wide table of listeners by event name and calls them synchronously, inside
 * TriggerEvent. The listeners of one trigger share a single EventParam, so a change one makes
 * reaches those after it but not the caller, whose argument was taken by value.
 */
#include "analytics/core/EventManager.h"

#include <algorithm>

#include "analytics/settings/CreskLogger.h"

namespace tolm {

void EventManager::StartListening(std::string_view eventName, Listener listener) {
  eventDictionary[std::string(eventName)].push_back(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Listener& listener) {
  const auto entry = eventDictionary.find(eventName);
  if (entry == eventDictionary.end()) return;
  std::vector<Listener>& listeners = entry->second;
  // Searches from the back: with [A, B, A], stopping A leaves [A, B]. base() points one past the
  // match, hence the prev.
  const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
  if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
}

void EventManager::TriggerEvent(std::string_view eventName, EventParam eventParam) {
  const auto entry = eventDictionary.find(eventName);
  if (entry == eventDictionary.end()) return;
  // Reached only when StopListening has emptied the list; a name that never had a listener
  // returned above without a warning.
  if (entry->second.empty()) CreskLogger::LogWarning("CRESK: Attempting to Trigger empty event");
  // A copy, since a listener may start or stop listening.
  for (const Listener& listener : std::vector(entry->second)) (*listener)(eventParam);
}

}  // namespace tolm
