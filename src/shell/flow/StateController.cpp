/*
 * Keeps the current state of the app on top of a stack of earlier ones, and decides what a back
 * press or a finished scene means in each. `SetState` pushes and `PopState` pops, and both raise
 * `OnStateChanged` once the new state is in place. A back press is passed to whatever owns the
 * screen, while a finished scene either pops the state or loads another scene.
 */
#include "shell/flow/StateController.h"

#include <algorithm>
#include <array>
#include <map>

#include "home/HomeSceneController.h"
#include "home/search/VRKeyboard.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Singleton.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/TransitionController.h"
#include "shell/input/KavrinInputManager.h"
#include "shell/qa/QAMenu.h"

namespace tolm {
namespace {

using enum StateController::eState;

// Indexed by the value of the state, in both directions, so the order must match the enum and a
// new state needs its name at the same index.
constexpr std::array<std::string_view, 12> kStateNames{"HMDStartup",
                                                       "STARTUP1",
                                                       "HOME",
                                                       "CONTENT_DETAIL",
                                                       "KEYBOARD",
                                                       "QA_MENU",
                                                       "VIDEO_PLAYBACK",
                                                       "VIDEO_PAUSED",
                                                       "ERROR_CONTROLLER",
                                                       "PUSH_NOTIFICATION_SCENE",
                                                       "TRANSITION_SCENE",
                                                       "SETTINGS"};

// Gives the state to begin with when the app starts in one of these scenes. Any other scene leaves
// the state as it is.
const std::map<std::string_view, StateController::eState> kStateOfFirstScene{
    {"Startup 1", STARTUP1},
    {"HomeAndroid", HOME},
    {"HomeNewCanvas", HOME},
    {"VideoPlayerWithNewUI_v3", VIDEO_PLAYBACK},
    {"Error", ERROR_CONTROLLER},
    {"NotificationSubscribeScene", PUSH_NOTIFICATION_SCENE},
    {"TransitionScene", TRANSITION_SCENE},
};

}  // namespace

void StateController::OnCreate() { BecomeSingleton(instance, *this); }

void StateController::OnFirstFrame() {
  WatchNetwork();
  const auto first = kStateOfFirstScene.find(Scenes::Active().Name());
  if (first != kStateOfFirstScene.end()) SetState(first->second);
  KavrinInputManager::OnCancel.Subscribe(this, &StateController::onBackPressed);
}

void StateController::SetState(eState value) {
  // Without this a repeated call would push the state twice, and the next pop would lead back to
  // the same state.
  if (value == state) return;
  state = value;
  // Returning to an earlier state this way does not unwind the stack: HOME, SETTINGS and HOME
  // again make three entries.
  backstack.push_back(value);
  OnStateChanged.Raise(value);
}

StateController::eState StateController::PreviousState() const {
  return backstack.size() > 2 ? backstack[backstack.size() - 2] : state;
}

bool StateController::IsInPlayback() const {
  return state == VIDEO_PLAYBACK || state == VIDEO_PAUSED;
}

void StateController::PopState() {
  // The last entry is never removed, because the state is read from the top of the stack
  // afterwards. In that case no event is raised either.
  if (backstack.size() < 2) return;
  backstack.pop_back();
  state = backstack.back();
  OnStateChanged.Raise(state);
}

void StateController::onSceneFinished() {
  switch (state) {
    case HMDStartup:
      Scenes::LoadInBackground(Scenes::NameOf(1), LoadMode::Single);
      break;
    case STARTUP1:
    case VIDEO_PLAYBACK:
      requestReloadHome();
      break;
    case CONTENT_DETAIL:
    case KEYBOARD:
    case QA_MENU:
    case SETTINGS:
      // Nothing is loaded for these four. The state below becomes current again, so KEYBOARD
      // opened over HOME gives way to HOME.
      PopState();
      break;
    default:
      break;
  }
}

// Only asks the owner of the screen to close and leaves the state unchanged itself. An owner may
// not exist at that moment, hence the check before each call.
void StateController::onBackPressed() {
  switch (state) {
    case CONTENT_DETAIL:
    case SETTINGS:
      if (const auto& home = HomeSceneController::instance) home->RequestCurrentPanelClosed();
      break;
    case KEYBOARD:
      if (VRKeyboard::Instance) VRKeyboard::Instance->Close();
      break;
    case QA_MENU:
      if (auto* menu = Scenes::Find<QAMenu>()) menu->Close();
      break;
    case VIDEO_PLAYBACK:
    case VIDEO_PAUSED:
      // The scene goes a moment before its state does.
      if (const auto& overlay = CanvasBasedVideoPlaybackUI::instance) overlay->OnBackPressed();
      break;
    // In the remaining states, HOME among them, a back press does nothing here.
    default:
      break;
  }
}

void StateController::reset() {
  // A duration of 0 clears a dark view in a single step, and a view that is already clear is left
  // alone.
  if (auto* fade = CameraFadeController::OfMainCamera()) fade->FadeIn(0);
  TransitionController::GoTo(Levels::Startup);
}

void StateController::requestReloadHome() { TransitionController::GoTo(Levels::Home); }

std::string_view ToString(StateController::eState state) {
  // A value outside the table makes `at` throw.
  return kStateNames.at(static_cast<std::size_t>(state));
}

// The match is exact, including case. The index found is the value of the state, so "HOME" at
// index 2 gives the state numbered 2, and an unknown name gives no state.
std::optional<StateController::eState> ParseState(std::string_view name) {
  const auto found = std::ranges::find(kStateNames, name);
  if (found == kStateNames.end()) return std::nullopt;
  return static_cast<StateController::eState>(found - kStateNames.begin());
}

}  // namespace tolm
