/*
 * Shares one alive flag per object, through which a `Ref` or a subscriber list learns of its
 * death. Die clears the flag first, then takes the object out of the lists it subscribed to; the
 * destructor calls it as well.
 */
#include "platform/engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/core/SubscriberList.h"

namespace tolm {
namespace {
std::atomic<int> liveObjects = 0;
}

Object::Object() : alive(std::make_shared<std::atomic<bool>>(true)) { ++liveObjects; }

Object::~Object() { Die(); }

int Object::LiveCount() { return liveObjects; }

void Object::Die() {
  // Only the first call passes the exchange, so dying ahead of the destructor lowers the count
  // once.
  if (!alive->exchange(false)) return;
  --liveObjects;
  for (const auto& event : std::exchange(subscribedTo, {})) {
    if (const auto list = event.lock()) list->RemoveOwner(this);
  }
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  if (!name) return type.name();
  return ReplaceAll(ReplaceAll(name.get(), "tolm::", ""), "(anonymous namespace)::", "");
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // The type given is a pointer, so "Camera*" loses its star here.
  name.pop_back();
  throw std::logic_error("followed an empty reference to " + name);
}

}  // namespace tolm
