#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/core/Event.h"

namespace tolm {

/// An exception that a callback or routine let escape.
struct Fault {
  std::string where;  ///< The object and component, or the work, that threw.
  std::string type;
  std::string message;
};

/// The engine catches what its callbacks throw, tells this class and goes on with the next.
class Faults {
 public:
  /// Logs the exception, counts it and raises `Caught`. Main thread only.
  static void Report(std::string_view where, const std::exception_ptr& exception);
  static int Count();

  static inline Event<const Fault&> Caught;
};

}  // namespace tolm
