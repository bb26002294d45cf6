/*
 * Subscribes one listener for each event name it accepts and turns what arrives into a breadcrumb
 * whose metadata is all text. Init keeps the listeners in functions, because Destroy must hand the
 * bus the same pointers to take them back.
 */
#include "analytics/crash/CreskBugsnagService.h"

#include <fmt/format.h>

#include "analytics/core/CreskEventConstants.h"
#include "analytics/crash/CrashReports.h"
#include "analytics/settings/CreskLogger.h"

namespace tolm {

CreskBugsnagService& CreskBugsnagService::instance() {
  if (!_instance) _instance = std::make_unique<CreskBugsnagService>();
  return *_instance;
}

// Call Destroy before calling this again: a second run replaces the stored pointers, and the
// earlier listeners could then no longer be taken off the bus.
void CreskBugsnagService::Init() {
  for (const std::string_view name : CreskEventConstants::kAll) {
    if (name.empty() || !CanLog(name)) {
      CreskLogger::LogWarning(fmt::format("Unable to register event: {}", name));
      continue;
    }
    // The lambda and the map key hold a view, not the text, so the characters behind kAll must
    // outlive both.
    functions[name] = EventManager::MakeListener(
        [name](const EventParam& param) { AttachToBugsnag(name, param); });
    EventManager::StartListening(name, functions[name]);
  }
}

void CreskBugsnagService::Destroy() {
  for (const auto& [name, listener] : functions) EventManager::StopListening(name, listener);
}

// Init logs a warning for the refused event and goes on with the next.
bool CreskBugsnagService::CanLog(std::string_view eventName) {
  return eventName != CreskEventConstants::FPS;
}

void CreskBugsnagService::AttachToBugsnag(std::string_view eventName,
                                          const EventParam& eventParam) {
  TextMap metadata;
  for (const auto& [key, value] : eventParam) metadata[key] = ToText(value);
  CrashReports::LeaveBreadcrumb(std::string(eventName), metadata);
}

// Key "level" with the int 3 gives "level::3", after a line break if newLineChar is set.
std::string CreskBugsnagService::GetReportLine(const std::string& key, const EventValue& value,
                                               bool newLineChar) {
  return fmt::format("{}{}::{}", newLineChar ? "\n" : "", key, ToText(value));
}

// A key that props lacks still gives a line, with nothing after the colons.
std::string CreskBugsnagService::GetReportLine(const EventParam& props, const std::string& key,
                                               bool newLineChar) {
  return GetReportLine(key, TextOf(props, key), newLineChar);
}

}  // namespace tolm
