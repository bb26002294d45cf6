/*
 * Turns a caught exception into a Fault, then counts it, logs it and raises Caught, in that order,
 * so handlers already see it in Count.
 */
#include "platform/engine/core/Faults.h"

#include "platform/engine/core/Log.h"

namespace tolm {
namespace {
int faultCount = 0;
}

void Faults::Report(std::string_view where, const std::exception_ptr& exception) {
  Fault fault{.where = std::string(where), .type = "unknown"};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    fault.type = TypeName(typeid(error));
    fault.message = error.what();
  } catch (...) {
    fault.message = "something that is not an exception was thrown";
  }
  ++faultCount;
  Log::Error(fmt::format("fault in {}: {}", fault.where, fault.message));
  try {
    Caught.Raise(fault);
  } catch (const std::exception& error) {
    // Only logged, since passing it to Report would raise Caught again and could go round for
    // ever.
    Log::Error(fmt::format("the fault could not be reported: {}", error.what()));
  }
}

int Faults::Count() { return faultCount; }

}  // namespace tolm
