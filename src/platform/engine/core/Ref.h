#pragma once

#include <concepts>
#include <cstddef>

#include "platform/engine/core/Object.h"

namespace tolm {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// A reference to an `Object` that becomes empty when its target is destroyed. Following an empty
/// one throws. `T` may be incomplete where a `Ref` is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : target(object) {
    if (object) alive = static_cast<const Object*>(object)->alive;
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : target(other.Get()), alive(other.alive) {}

  /// Null when empty. Do not keep the pointer beyond the call.
  T* Get() const { return alive && *alive ? target : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) detail::ThrowEmptyRef(typeid(T*));
    return *object;
  }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class Other>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const std::atomic<bool>> alive;
};

}  // namespace tolm
