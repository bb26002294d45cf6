#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace tolm {

/// An event for callers that `Event` cannot serve: any thread may add, remove and raise. A raise
/// calls, on its own thread and in order, the handlers that there were when it began.
template <class... Args>
class ConcurrentEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Subscription = int;

  Subscription Add(Handler handler) {
    const std::lock_guard lock(mutex);
    handlers.emplace(++lastSubscription, std::move(handler));
    return lastSubscription;
  }

  void Remove(Subscription subscription) {
    const std::lock_guard lock(mutex);
    handlers.erase(subscription);
  }

  void Raise(Args... args) const {
    for (const auto& [subscription, handler] : Snapshot()) handler(args...);
  }

 private:
  std::map<Subscription, Handler> Snapshot() const {
    const std::lock_guard lock(mutex);
    return handlers;
  }

  mutable std::mutex mutex;
  std::map<Subscription, Handler> handlers;
  Subscription lastSubscription = 0;
};

}  // namespace tolm
