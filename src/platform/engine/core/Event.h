#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/engine/core/SubscriberList.h"

namespace tolm {

/// The one multicast type; main thread only.
///
/// A subscription is keyed by owner and handler, so subscribing the same method twice counts once.
/// It is dropped when its owner is an `Object` that dies. A raise walks the subscribers in order,
/// as they stood when it began, but skips any that a handler removed meanwhile, since those may be
/// gone; one added meanwhile waits for the next raise. What a handler throws reaches the raiser.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// `handler` is a method of the owner, or a lambda; it may leave out all the arguments.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    const Object* lifetime = nullptr;
    if constexpr (std::derived_from<Owner, Object>) lifetime = owner;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Add(Identity(owner), lifetime, KeyOf(handler), std::bind_front(handler, owner));
    } else {
      Add(Identity(owner), lifetime, {}, std::move(handler));
    }
  }

  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    if (list) list->Remove(Identity(owner), KeyOf(method));
  }

  /// Drops all of the owner's subscriptions, lambdas too.
  template <class Owner>
  void Unsubscribe(Owner* owner) {
    if (!list) return;
    if constexpr (std::is_function_v<Owner>) {
      list->Remove(nullptr, KeyOf(owner));
    } else {
      list->RemoveOwner(Identity(owner));
    }
  }

  /// A static function, or a lambda that stays for the life of the event.
  template <class Handler>
  void Subscribe(Handler handler) {
    SubscriberList::HandlerKey key{};
    if constexpr (std::is_pointer_v<Handler>) key = KeyOf(handler);
    Add(nullptr, nullptr, key, std::move(handler));
  }

  void Raise(Args... args) const {
    if (!list) return;
    // A handler may destroy this event, so nothing of it is touched after the snapshot.
    const SubscriberList::Snapshot subscribers = list->Subscribers();
    for (const auto& subscriber : *subscribers) {
      if (subscriber->removed || (subscriber->ownerAlive && !*subscriber->ownerAlive)) continue;
      (*static_cast<Function*>(subscriber->handler.get()))(args...);
    }
  }

  int SubscriberCount() const { return list ? list->Count() : 0; }
  bool HasSubscribers() const { return SubscriberCount() > 0; }
  void Clear() {
    if (list) list->Clear();
  }

 private:
  using Function = std::function<void(Args...)>;

  template <class Owner>
  static const void* Identity(const Owner* owner) {
    if constexpr (std::derived_from<Owner, Object>) return static_cast<const Object*>(owner);
    return owner;
  }

  template <class Pointer>
  static SubscriberList::HandlerKey KeyOf(Pointer pointer) {
    SubscriberList::HandlerKey key{};
    static_assert(sizeof pointer <= sizeof key);
    std::memcpy(key.data(), &pointer, sizeof pointer);
    return key;
  }

  template <class Callable>
  void Add(const void* owner, const Object* lifetime, SubscriberList::HandlerKey key,
           Callable callable) {
    auto handler = std::make_shared<Function>();
    if constexpr (std::is_invocable_v<Callable&, Args...>) {
      *handler = std::move(callable);
    } else {
      *handler = [callable = std::move(callable)](Args...) mutable { callable(); };
    }
    if (!list) list = std::make_shared<SubscriberList>();
    list->Add(owner, lifetime, key, std::move(handler));
  }

  std::shared_ptr<SubscriberList> list;
};

/// An event of a control or component to which a scene binds handlers. Some components act
/// differently when the scene bound none, whatever code subscribed later.
template <class... Args>
class SceneEvent : public Event<Args...> {
 public:
  /// For scene builders. Bound handlers run before subscribed ones and outlast `Clear`.
  template <class Owner, class Handler>
  void Bind(Owner* owner, Handler handler) {
    bindings.Subscribe(owner, std::move(handler));
  }
  bool IsBound() const { return bindings.HasSubscribers(); }

  void Raise(Args... args) const {
    bindings.Raise(args...);
    Event<Args...>::Raise(args...);
  }

 private:
  Event<Args...> bindings;
};

}  // namespace tolm
