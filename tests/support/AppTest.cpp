/*
 * Runs the whole app inside a test and drives it as a user would. The constructor provides the
 * host services and registers the scenes, which must be done before Launch loads the first one.
 * The helpers then run frames until something is true, find labels among what is drawn, and aim at
 * them before clicking.
 */
#include "support/AppTest.h"

#include <utility>

#include "desktop/content/SideloadPermission.h"
#include "desktop/media/picture/TextureSurface.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/host/BuildConfig.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/pointer/UiEvents.h"
#include "scenes/SceneList.h"
#include "shell/effects/CameraFadeController.h"

namespace tolm {
namespace {

std::vector<Text*> DrawnLabels() {
  std::vector<Text*> labels;
  for (const PlacedGraphic& placed : Canvas::AllGraphics()) {
    auto* label = dynamic_cast<Text*>(placed.graphic);
    // A label counts as drawn only if neither its own alpha nor the one it is placed with is zero.
    if (label && placed.alpha * label->color.a > 0 && !label->GetText().empty()) {
      labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace

AppTest::AppTest(ApplicationInfo info) : ScreenTest(std::move(info)) {
  Provide<PermissionsFragment, SideloadPermission>();
  Provide<BuildConfig, BuildConfig>();
  Provide<ConsentPlugin, NoConsentNeeded>();
  Provide<MediaSurface, TextureSurface>(Pacing{});
  Provide<MediaPlayerFactory, StillPlayers>();
  RegisterScenes();
}

void AppTest::Launch() { Scenes::Load(Scenes::NameOf(0)); }

void AppTest::StartAtHome() {
  Launch();
  ASSERT_TRUE(RunUntilState(State::HOME));
}

bool AppTest::RunUntilState(State state) {
  // The instance is tested before CurrentState is called, since early frames may have none. A
  // missing fade controller counts as no fade.
  return RunUntil([&] {
    const CameraFadeController* fade = CameraFadeController::OfMainCamera();
    return StateController::instance && CurrentState() == state && !(fade && fade->isFading);
  });
}

std::vector<std::string> AppTest::Texts() {
  std::vector<std::string> texts;
  for (const Text* label : DrawnLabels()) texts.push_back(label->PlainText());
  return texts;
}

Text* AppTest::FindLabel(std::string_view text) {
  Text* topmost = nullptr;
  for (Text* label : DrawnLabels()) {
    // Keeps the last match, relying on graphics being listed from back to front.
    if (label->PlainText() == text) topmost = label;
  }
  return topmost;
}

bool AppTest::Aim(const std::function<SceneObject*()>& find) {
  Vector3 point;
  const bool reached = RunUntil([&] {
    // Looked up anew on each try, so a target that appears late or is replaced can still be
    // reached.
    SceneObject* target = find();
    if (!target) return false;
    point = RectTransform::Of(*target).WorldCenter();
    const SceneObject* control = FindHandler<PointerClickHandler>(target);
    const RaycastHit hit = Raycast({.direction = Normalized(point)});
    // A hit anywhere within the target's click handler will do, such as a button's background
    // behind its label. Without a handler, whatever is hit is accepted.
    return hit.object && (!control || hit.object->IsWithin(*control));
  });
  if (reached) PointAt(point);
  return reached;
}

void AppTest::PointAtText(std::string_view text) {
  ASSERT_TRUE(Aim([&] {
    const Text* label = FindLabel(text);
    return label ? &label->Owner() : nullptr;
  })) << "cannot reach \""
      << text << "\" among " << testing::PrintToString(Texts());
}

void AppTest::ClickText(std::string_view text) {
  // A fatal failure only returns from PointAtText, so without this the click would still go ahead.
  ASSERT_NO_FATAL_FAILURE(PointAtText(text));
  Click();
}

void AppTest::ClickObject(std::string_view name) {
  ASSERT_TRUE(Aim([&] { return Scenes::FindObject(name); })) << "cannot reach " << name;
  Click();
}

void AppTest::Press(ControllerButton button) {
  Input::Next().buttons.insert(button);
  // Frames run while the button is held, so press and release are seen apart.
  RunFrames();
  Input::Next().buttons.erase(button);
  RunFrames();
}

void AppTest::Press(Key key) {
  Input::Next().keys.insert(key);
  RunFrames();
  Input::Next().keys.erase(key);
  RunFrames();
}

void AppTest::Swipe(Vector2 from, Vector2 to) {
  // The position is set before the touch begins, so the swipe does not start from an older point.
  Input::Next().touchPosition = from;
  Input::Next().buttons.insert(ControllerButton::Touch);
  RunFrames();
  Input::Next().touchPosition = to;
  RunFrames();
  Input::Next().buttons.erase(ControllerButton::Touch);
  RunFrames();
}

}  // namespace tolm
