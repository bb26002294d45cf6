#pragma once

#include <memory>
#include <typeinfo>

namespace tolm {

namespace detail {
[[noreturn]] void ThrowMissingService(const std::type_info& type);
void RememberService(void (*withdraw)());
}  // namespace detail

/// The socket through which the program, or a test, plugs in what stands behind the interface `T`.
/// Provide services before the threads that use them start; the engine withdraws them, last first,
/// when it ends.
template <class T>
class Service {
 public:
  static void Provide(std::shared_ptr<T> implementation) {
    Slot() = std::move(implementation);
    detail::RememberService([] { Slot().reset(); });
  }

  /// Null when nothing was provided.
  static T* Find() { return Slot().get(); }

  /// Throws when nothing was provided.
  static T& Get() {
    if (!Slot()) detail::ThrowMissingService(typeid(T));
    return *Slot();
  }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

/// Makes an `Implementation` and provides it as `Interface`.
template <class Interface, class Implementation, class... Args>
Implementation& Provide(Args&&... args) {
  auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
  Service<Interface>::Provide(made);
  return *made;
}

void WithdrawServices();

}  // namespace tolm
