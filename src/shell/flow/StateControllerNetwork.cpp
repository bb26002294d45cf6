#include "player/VideoPlayerController.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/flow/StateController.h"
#include "shell/network/NetworkController.h"

namespace tolm {

void StateController::WatchNetwork() {
  listener = std::make_shared<NetworkChangeReceiverWrapper::Listener>();
  listener->Del_OnNetworkStateChanged = [this](bool connected) {
    StoreReading(connected);
    connectionEventLastFrame = true;
  };
  NetworkChangeReceiverWrapper::AddListener(listener);
  StoreReading(NetworkChangeReceiverWrapper::manualNetworkCheck());
}

void StateController::OnDestroy() { NetworkChangeReceiverWrapper::RemoveListener(listener); }

void StateController::StoreReading(bool connected) {
  using enum NetworkReachability;
  bNetworkConnected = connected;
  if (!connected) {
    Reachability = NotReachable;
  } else {
    const bool wifi = NetworkChangeReceiverWrapper::isWifiConnected();
    Reachability = wifi ? ViaLocalAreaNetwork : ViaCarrierData;
  }
}

void StateController::OnFrame() {
  // A film on the device needs no network, so the news can wait until it is over.
  if (IsInPlayback() && !VideoPlayerController::videoIsStreaming) return;
  if (connectionEventLastFrame.exchange(false)) CheckNetwork();
}

void StateController::CheckNetwork() const {
  if (!bNetworkConnected) {
    ErrorSystem::nextError = {ErrorType::LostNetwork};
    return;
  }
  if (NetworkController::instance) NetworkController::instance->StartNetworkChecks();
  if (ErrorSystem::activeErrorType == ErrorType::LostNetwork) ErrorSystem::HideErrorGUI();
  // Also behind a closing dialog: a loss that came while it faded out is over as well.
  if (ErrorSystem::nextError && ErrorSystem::nextError->type == ErrorType::LostNetwork) {
    ErrorSystem::nextError.reset();
  }
}

}  // namespace tolm
