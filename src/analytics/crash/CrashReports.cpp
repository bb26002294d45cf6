/*
 * Turns handled exceptions into pairs of type name and message for the reporter, which is looked
 * up afresh on each call.
 */
#include "analytics/crash/CrashReports.h"

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Service.h"
#include "platform/host/Bugsnag.h"

namespace tolm::CrashReports {
namespace {

// typeid on the reference gives the dynamic type, so a std::runtime_error passed as std::exception
// is reported under its own name.
Bugsnag::Error Described(const std::exception& error) {
  return {TypeName(typeid(error)), error.what()};
}

}  // namespace

void Notify(const std::exception& handled) {
  if (Bugsnag* reporter = Service<Bugsnag>::Find()) reporter->notify({Described(handled)});
}

void Notify(const std::exception& handled, const std::exception& cause) {
  if (Bugsnag* reporter = Service<Bugsnag>::Find()) {
    // The handled exception goes first and its cause second.
    reporter->notify({Described(handled), Described(cause)});
  }
}

void LeaveBreadcrumb(const std::string& name, const TextMap& metadata) {
  if (Bugsnag* reporter = Service<Bugsnag>::Find()) {
    reporter->leaveBreadcrumb(name, Bugsnag::BreadcrumbType::Manual, metadata);
  }
}

}  // namespace tolm::CrashReports
