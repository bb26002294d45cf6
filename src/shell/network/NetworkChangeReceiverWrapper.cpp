/*
 * Relays network changes from the host service to registered listeners. Start finds the service
 * and hooks in one main listener, whose callback logs the change and fans it out. The host pointer
 * is atomic and the listener list has its own lock, since callbacks arrive on another thread.
 */
#include "shell/network/NetworkChangeReceiverWrapper.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

using Listener = NetworkChangeReceiverWrapper::Listener;

std::atomic<NetworkListeningInterface*> host = nullptr;
Listener mainListener;

// Recursive because listeners are called with it held, and one may add or remove listeners from
// inside its call.
std::recursive_mutex listenersMutex;
std::vector<std::shared_ptr<Listener>> listeners;

}  // namespace

void NetworkChangeReceiverWrapper::Start() {
  if (host) return;
  try {
    auto& service = Service<NetworkListeningInterface>::Get();
    // Set before the watch starts, because the callback asks isWifiConnected, which reads it. If
    // the lookup throws, it stays null and a later Start tries again.
    host = &service;
    mainListener.Del_OnNetworkStateChanged = &Callback_OnNetworkStateChanged;
    service.addListener(mainListener);
    service.start();
    connected = service.manualNetworkCheck();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

bool NetworkChangeReceiverWrapper::manualNetworkCheck() {
  try {
    return !host || host.load()->manualNetworkCheck();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return true;
  }
}

bool NetworkChangeReceiverWrapper::isWifiConnected() {
  return !host || host.load()->isWifiConnected();
}

void NetworkChangeReceiverWrapper::AddListener(std::shared_ptr<Listener> listener) {
  const std::lock_guard lock(listenersMutex);
  // The host is tested under the lock, but Start does not take that lock.
  if (host) listeners.push_back(std::move(listener));
}

void NetworkChangeReceiverWrapper::RemoveListener(const std::shared_ptr<Listener>& listener) {
  const std::lock_guard lock(listenersMutex);
  const auto found = std::ranges::find(listeners, listener);
  if (found != listeners.end()) listeners.erase(found);
}

bool NetworkChangeReceiverWrapper::HasListeners() {
  const std::lock_guard lock(listenersMutex);
  return !listeners.empty();
}

void NetworkChangeReceiverWrapper::Register() {
  if (host) host.load()->start();
}

void NetworkChangeReceiverWrapper::unregister() {
  if (host) host.load()->stop();
}

void NetworkChangeReceiverWrapper::destroy() {
  if (host) host.load()->removeListener();
}

void NetworkChangeReceiverWrapper::Callback_OnNetworkStateChanged(bool state) {
  const char* connection = "Offline";
  if (state) connection = isWifiConnected() ? "WiFi" : "Data";
  Log::Info(fmt::format("Network Changed: {}", connection));

  const std::lock_guard lock(listenersMutex);
  // The copy keeps the loop valid and the listeners alive while the list changes. A listener
  // removed by an earlier one in this round is still called.
  for (const auto& listener : std::vector(listeners)) listener->onNetworkStateChanged(state);
}

}  // namespace tolm
