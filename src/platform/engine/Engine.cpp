/*
 * Drives the shared parts of the engine through static calls: the constructor sets them up,
 * RunFrame steps them in a fixed order, and the destructor takes them down. Its own state is just
 * the paused and focused flags.
 */
#include "platform/engine/Engine.h"

#include <utility>

#include "platform/engine/core/Faults.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Messages.h"
#include "platform/engine/scene/RunningRoutine.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Tweens.h"

namespace tolm {

Engine::Engine(Folders folders, ApplicationInfo info) {
  Application::Begin(std::move(info));
  Paths::Use(std::move(folders));
  Time::Reset();
  Input::Reset();
  // Needs the folders that Paths::Use took above.
  Provide<PreferenceStore, PreferenceStore>(Paths::Data() / "preferences.json");
}

Engine::~Engine() {
  // Comes first so that workers which ask IsQuitting can stop early, before Routines::Reset joins
  // them.
  Application::Quit();
  Lifecycle::TellQuit();
  Scenes::Reset();
  Tweens::Reset();
  Routines::Reset();
  Lifecycle::ReleaseDestroyed();
  // Objects go before the services because they may still look one up, as AudioSource::Stop does.
  WithdrawServices();
  Messages::Reset();
}

void Engine::RunFrame(double seconds, const Presenter& present) {
  Time::Advance(seconds);
  Scenes::CarryOutRequests();

  Input::BeginFrame();
  for (Camera* camera : Camera::All()) camera->FollowHead();
  Messages::Deliver();
  try {
    Input::ControllerUpdated.Raise();
  } catch (...) {
    // A throwing handler keeps later subscribers from this raise, but the frame goes on.
    Faults::Report("the controller's update", std::current_exception());
  }

  Lifecycle::RunFirstFrames();
  Lifecycle::RunFrames();
  Tweens::Step();
  Routines::ResumeInFrame();
  Lifecycle::RunLateFrames();
  Lifecycle::RunLayouts();
  if (present) present(BuildDrawList());
  Routines::ResumeAtEndOfFrame();

  Lifecycle::DestroyWaiting();
  Routines::ReleaseFinished();
  Lifecycle::ReleaseDestroyed();
}

void Engine::SetPaused(bool value) {
  // The flag is stored before the components are told, and setting the same value twice tells them
  // once.
  if (std::exchange(paused, value) != value) Lifecycle::TellPause(value);
}

void Engine::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) Lifecycle::TellFocus(value);
}

}  // namespace tolm
