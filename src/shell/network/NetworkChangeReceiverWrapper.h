#pragma once

#include <functional>
#include <memory>

#include "platform/host/NetworkListeningInterface.h"

namespace tolm {

/// Passes on what the host knows about the network. Any thread may use it.
class NetworkChangeReceiverWrapper {
 public:
  /// Called on a thread of the host's.
  struct Listener final : NetworkListeningInterface::Listener {
    using OnNetworkStateChanged = std::function<void(bool connected)>;

    OnNetworkStateChanged Del_OnNetworkStateChanged;

    void onNetworkStateChanged(bool state) override {
      if (Del_OnNetworkStateChanged) Del_OnNetworkStateChanged(state);
    }
  };

  /// As it was when the watch started.
  static inline bool connected = true;

  /// Until this has run the network counts as up, and listeners are dropped.
  static void Start();

  /// True when the host cannot say.
  static bool manualNetworkCheck();
  static bool isWifiConnected();

  static void AddListener(std::shared_ptr<Listener> listener);
  /// Waits for a call to the listener that another thread is making.
  static void RemoveListener(const std::shared_ptr<Listener>& listener);
  static bool HasListeners();

  /// Resume, suspend and end the host's watch. The first is capitalised only because `register`
  /// is a keyword.
  static void Register();
  static void unregister();
  static void destroy();

 private:
  static void Callback_OnNetworkStateChanged(bool state);
};

}  // namespace tolm
