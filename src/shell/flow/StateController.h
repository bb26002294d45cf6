#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "shell/network/NetworkChangeReceiverWrapper.h"

namespace tolm {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

/// The app's one state machine. It also routes the back button, and turns a loss of the network
/// into a dialog.
class StateController : public Component {
 public:
  enum class eState {
    HMDStartup,
    STARTUP1,
    HOME,
    CONTENT_DETAIL,
    KEYBOARD,
    QA_MENU,
    VIDEO_PLAYBACK,
    VIDEO_PAUSED,
    ERROR_CONTROLLER,
    PUSH_NOTIFICATION_SCENE,
    TRANSITION_SCENE,
    SETTINGS,
  };

  using stateChanged = Event<eState>;

  static inline Ref<StateController> instance;

 private:
  eState state = eState::HMDStartup;

 public:
  static inline stateChanged OnStateChanged;

 private:
  std::vector<eState> backstack;
  std::shared_ptr<NetworkChangeReceiverWrapper::Listener> listener;

 public:
  /// The last reading; the host's thread writes it.
  std::atomic<bool> bNetworkConnected = true;

  eState State() const { return state; }
  /// Setting the current state again does nothing.
  void SetState(eState value);
  /// The state before the current one; the current one itself until more than two have been set.
  eState PreviousState() const;
  /// Playing or paused.
  bool IsInPlayback() const;

  /// Ends the current state: a panel returns to the state before it, and a scene loads the next.
  void onSceneFinished();
  void onBackPressed();
  /// Starts over at "Startup 1", which loads the catalogue again.
  void reset();
  static void requestReloadHome();

  static NetworkReachability InternetReachability() { return instance->Reachability; }

  // This headset leaves both to its system.
  static void requestRecenter() {}
  static void updatePerformance(int /*vsync*/, int /*cpuLevel*/, int /*gpuLevel*/) {}

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void PopState();
  void WatchNetwork();
  void StoreReading(bool connected);
  void CheckNetwork() const;

  std::atomic<bool> connectionEventLastFrame = false;
  std::atomic<NetworkReachability> Reachability = NetworkReachability::NotReachable;
};

/// The name as it is written above, and back.
std::string_view ToString(StateController::eState state);
std::optional<StateController::eState> ParseState(std::string_view name);

}  // namespace tolm
