#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace tolm {

class SubscriberList;

/// Something that can be destroyed while others still hold a `Ref` to it or it still subscribes to
/// events: scene objects and components, and any plain class that wants the same.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return *alive; }

  /// How many objects have been made and not yet destroyed.
  static int LiveCount();

 protected:
  /// Empties every `Ref` to this object and drops its subscriptions, ahead of the destructor.
  void Die();

 private:
  template <class T>
  friend class Ref;
  friend class SubscriberList;

  std::shared_ptr<std::atomic<bool>> alive;
  mutable std::vector<std::weak_ptr<SubscriberList>> subscribedTo;
};

/// A class's name as it is written, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace tolm
