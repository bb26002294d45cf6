#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "desktop/net/NetworkAccess.h"
#include "platform/host/NetworkListeningInterface.h"

namespace tolm {

/// Looks at the machine's interfaces once a second. Wired counts as Wi-Fi, a modem as mobile data.
class NetworkMonitor : public NetworkListeningInterface {
 public:
  enum class Link { None, Mobile, Wifi };

  /// What the interfaces offer now.
  static Link ReadInterfaces();

  /// `readLink` is called on the monitor's thread.
  NetworkMonitor(NetworkAccessPtr access, std::function<Link()> readLink);

  /// Pulls the app's cable, or plugs it in again.
  void SetUnplugged(bool unplugged);

  void addListener(Listener& added) override;
  void removeListener() override;
  void start() override;
  void stop() override;
  bool manualNetworkCheck() const override { return Current() != Link::None; }
  bool isWifiConnected() const override { return Current() == Link::Wifi; }

 private:
  Link Current() const { return access->unplugged ? Link::None : link.load(); }
  void Watch(const std::stop_token& ending);
  /// So that the listener is not called once `removeListener` or `stop` has returned.
  void AwaitCall(std::unique_lock<std::mutex>& lock);

  const NetworkAccessPtr access;
  const std::function<Link()> readLink;
  std::atomic<Link> link;

  std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable callEnded;
  Listener* listener = nullptr;
  bool started = false;
  bool calling = false;  ///< The listener is being told, outside the lock.
  Link reported;
  std::jthread thread;
};

}  // namespace tolm
