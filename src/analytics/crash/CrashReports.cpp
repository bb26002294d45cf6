#include "analytics/crash/CrashReports.h"

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Service.h"
#include "platform/host/Bugsnag.h"

namespace tolm::CrashReports {

void Notify(const std::exception& handled) {
  if (Bugsnag* reporter = Service<Bugsnag>::Find()) {
    reporter->notify(TypeName(typeid(handled)), handled.what());
  }
}

void LeaveBreadcrumb(const std::string& name, const TextMap& metadata) {
  if (Bugsnag* reporter = Service<Bugsnag>::Find()) {
    reporter->leaveBreadcrumb(name, Bugsnag::BreadcrumbType::Manual, metadata);
  }
}

}  // namespace tolm::CrashReports
