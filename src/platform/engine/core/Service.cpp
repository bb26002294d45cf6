/*
 * Lists one withdrawal function per Provide call and runs them from the newest back.
 */
#include "platform/engine/core/Service.h"

#include <stdexcept>
#include <vector>

#include "platform/engine/core/Object.h"

namespace tolm {
namespace {
std::vector<void (*)()> withdrawals;
}

void detail::ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("nothing provides the service " + TypeName(type));
}

void detail::RememberService(void (*withdraw)()) { withdrawals.push_back(withdraw); }

void WithdrawServices() {
  while (!withdrawals.empty()) {
    // The entry leaves the list before it runs, so a service provided meanwhile is simply
    // withdrawn next.
    const auto withdraw = withdrawals.back();
    withdrawals.pop_back();
    withdraw();
  }
}

}  // namespace tolm
