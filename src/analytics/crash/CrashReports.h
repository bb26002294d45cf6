#pragma once

#include <exception>
#include <string>

#include "platform/engine/core/OrderedMap.h"

/// What the rest of the app tells the crash reporter. Without one, these do nothing.
namespace tolm::CrashReports {

void Notify(const std::exception& handled);
/// Also tells what caused it, as the exception's inner one.
void Notify(const std::exception& handled, const std::exception& cause);
void LeaveBreadcrumb(const std::string& name, const TextMap& metadata = {});

}  // namespace tolm::CrashReports
