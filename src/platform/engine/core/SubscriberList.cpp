/*
 * Keeps subscribers in order of subscription and indexes them by owner, so that a removal need not
 * walk the list. Removals by key, by owner or of everything go through Erase, which keeps the
 * list, the index, the snapshot and the live count in step. A raise can walk its snapshot while
 * handlers add or remove subscribers.
 */
#include "platform/engine/core/SubscriberList.h"

#include <algorithm>
#include <atomic>

namespace tolm {
namespace {
std::atomic<int> liveSubscriptions = 0;
}

SubscriberList::~SubscriberList() { liveSubscriptions -= Count(); }

void SubscriberList::Add(const void* owner, const Object* lifetime, HandlerKey key,
                         std::shared_ptr<void> handler) {
  if (lifetime && !lifetime->IsAlive()) return;
  // A repeated owner and key is ignored. Lambdas skip this test, as their keys would all look the
  // same.
  if (key != HandlerKey{} && Find(owner, key) != byOwner.end()) return;

  inOrder.push_back(std::make_shared<Subscriber>(
      Subscriber{owner, key, std::move(handler), lifetime ? lifetime->alive : nullptr}));
  // List iterators stay valid while other elements come and go, so the index can store them.
  byOwner.emplace(owner, std::prev(inOrder.end()));
  snapshot.reset();
  ++liveSubscriptions;

  if (lifetime) {
    // Long-lived owners subscribe to the events of one scene after another.
    std::erase_if(lifetime->subscribedTo,
                  [this](const auto& list) { return list.expired() || list.lock().get() == this; });
    // The list must be owned by a shared_ptr; otherwise this pointer is empty and Die cannot reach
    // the list.
    lifetime->subscribedTo.push_back(weak_from_this());
  }
}

void SubscriberList::Remove(const void* owner, HandlerKey key) {
  if (const auto entry = Find(owner, key); entry != byOwner.end()) Erase(entry);
}

void SubscriberList::RemoveOwner(const void* owner) {
  auto [entry, end] = byOwner.equal_range(owner);
  while (entry != end) entry = Erase(entry);
}

void SubscriberList::Clear() {
  while (!byOwner.empty()) Erase(byOwner.begin());
}

SubscriberList::Snapshot SubscriberList::Subscribers() {
  if (!snapshot)
    snapshot = std::make_shared<Snapshot::element_type>(inOrder.begin(), inOrder.end());
  // The copy is reused until the next change drops it; whoever still holds the old one keeps it
  // intact.
  return snapshot;
}

int SubscriberList::LiveCount() { return liveSubscriptions; }

SubscriberList::Index::iterator SubscriberList::Find(const void* owner, HandlerKey key) {
  const auto [first, last] = byOwner.equal_range(owner);
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return (*entry.second)->key == key; });
  return found == last ? byOwner.end() : found;
}

// The index entry goes last because it holds the list position. Returning its successor lets
// RemoveOwner go on.
SubscriberList::Index::iterator SubscriberList::Erase(Index::iterator entry) {
  (*entry->second)->removed = true;
  inOrder.erase(entry->second);
  snapshot.reset();
  --liveSubscriptions;
  return byOwner.erase(entry);
}

}  // namespace tolm
