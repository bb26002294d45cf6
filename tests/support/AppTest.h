#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/Input.h"
#include "platform/ui/text/Text.h"
#include "shell/flow/StateController.h"
#include "support/FakeCatalogue.h"
#include "support/FakeHost.h"
#include "support/ScreenTest.h"

namespace tolm {

/// The app's real scenes on the stepped clock, over a fake host. Fill `catalogue`, then start.
class AppTest : public ScreenTest {
 protected:
  using State = StateController::eState;

  explicit AppTest(ApplicationInfo info = {});

  /// Asks for the first scene, without running a frame.
  static void Launch();
  /// Launches, and runs until the menu has faded in.
  void StartAtHome();
  /// Runs until the app is in that state and the screen is clear.
  [[nodiscard]] bool RunUntilState(State state);
  static State CurrentState() { return StateController::instance->State(); }

  /// What the labels that are drawn say, wherever the head points.
  static std::vector<std::string> Texts();
  /// The topmost label that is drawn and says this, or null.
  static Text* FindLabel(std::string_view text);

  /// Each waits for its target to be drawn and for the pointer to reach it.
  void PointAtText(std::string_view text);
  void ClickText(std::string_view text);
  void ClickObject(std::string_view name);

  /// Presses and releases, running the frames that takes.
  void Press(ControllerButton button);
  void Press(Key key);
  /// Moves a finger across the touchpad, whose y grows downwards.
  void Swipe(Vector2 from, Vector2 to);

  FakeCatalogue catalogue;
  FakeActivity& activity = Provide<HostActivity, FakeActivity>();
  FakeRecentering& recentering = Provide<HeadsetRecenterHelperFactory, FakeRecentering>();
  FakeHttpClient& http = Provide<HttpClient, FakeHttpClient>();

 private:
  bool Aim(const std::function<SceneObject*()>& find);
};

}  // namespace tolm
