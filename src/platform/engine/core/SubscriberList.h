#pragma once

#include <array>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Object.h"

namespace tolm {

/// The bookkeeping of an `Event`, apart from its argument types. Adding and removing take constant
/// time, because thousands of grid slots share a handful of events.
class SubscriberList : public std::enable_shared_from_this<SubscriberList> {
 public:
  /// The bytes of a function or method pointer; all zero for a lambda, which has no identity.
  using HandlerKey = std::array<char, 16>;

  struct Subscriber {
    const void* owner = nullptr;
    HandlerKey key{};
    std::shared_ptr<void> handler;
    std::shared_ptr<const std::atomic<bool>> ownerAlive;  ///< Null when the owner cannot die.
    bool removed = false;  ///< Tells a raise under way, which holds it in its snapshot.
  };
  using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Subscriber>>>;

  ~SubscriberList();

  /// `lifetime`, when given, ends the subscription by dying.
  void Add(const void* owner, const Object* lifetime, HandlerKey key,
           std::shared_ptr<void> handler);
  void Remove(const void* owner, HandlerKey key);
  void RemoveOwner(const void* owner);
  void Clear();

  Snapshot Subscribers();
  int Count() const { return static_cast<int>(inOrder.size()); }

  /// The subscriptions of all events together.
  static int LiveCount();

 private:
  using Order = std::list<std::shared_ptr<Subscriber>>;
  using Index = std::unordered_multimap<const void*, Order::iterator>;

  Index::iterator Find(const void* owner, HandlerKey key);
  Index::iterator Erase(Index::iterator entry);

  Order inOrder;
  Index byOwner;
  Snapshot snapshot;
};

}  // namespace tolm
