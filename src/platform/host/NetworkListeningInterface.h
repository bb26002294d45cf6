#pragma once

namespace tolm {

/// The host's watch on the network; a `Service` that any thread may ask.
class NetworkListeningInterface {
 public:
  class Listener {
   public:
    /// On every change between `start` and `stop`, on a thread of the host's.
    virtual void onNetworkStateChanged(bool connected) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~NetworkListeningInterface() = default;

  /// There is one listener, which must live until it is removed or this service ends.
  virtual void addListener(Listener& listener) = 0;
  virtual void removeListener() = 0;

  virtual void start() = 0;
  virtual void stop() = 0;

  virtual bool manualNetworkCheck() const = 0;
  virtual bool isWifiConnected() const = 0;
};

}  // namespace tolm
