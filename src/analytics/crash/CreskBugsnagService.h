#pragma once

#include <map>
#include <memory>

#include "analytics/core/EventManager.h"

namespace tolm {

/// Leaves a breadcrumb for each event of the bus, so that a crash report tells what led up to it.
class CreskBugsnagService final {
 public:
  static CreskBugsnagService& instance();

  void Init();
  void Destroy();

  static bool CanLog(std::string_view eventName);
  static void AttachToBugsnag(std::string_view eventName, const EventParam& eventParam);

  static std::string GetReportLine(const std::string& key, const EventValue& value,
                                   bool newLineChar);
  static std::string GetReportLine(const EventParam& props, const std::string& key,
                                   bool newLineChar);

 private:
  static inline std::unique_ptr<CreskBugsnagService> _instance;

  std::map<std::string_view, EventManager::Listener> functions;
};

}  // namespace tolm
