/*
 * Drives an input module, a controller tracker and the pair that hides resting controllers, mostly
 * by running frames and partly by calling their steps directly. Input and rotations go in, and
 * what comes out is read from recorded UI events, cursor states, visible models and the log.
 * Recorders keep their entries between frames, so the order of acting, running frames and reading
 * matters in each test.
 */
#include "platform/engine/input/Input.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/input/TolmInput.h"
#include "shell/legacy/controllers/AntiMovementHandler.h"
#include "shell/legacy/controllers/ControllerTracker.h"
#include "shell/legacy/controllers/MotionControllerInput.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the UI events it hears in their order. The update of the selected object is not
// written down, since it comes as a question: the answer is the used flag.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerClickHandler,
                 public PointerUpHandler,
                 public BeginDragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public DeselectHandler,
                 public UpdateSelectedHandler,
                 public SubmitHandler,
                 public CancelHandler,
                 public MoveHandler {
 public:
  // Hands over the events and leaves the list empty, so that each check sees only what came since
  // the last one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  // When true, the update event is marked as used, which keeps submit and cancel from following in
  // that frame.
  bool usesUpdates = false;

 private:
  void OnPointerDown(PointerEvent&) override { heard.push_back("down"); }
  void OnPointerClick(PointerEvent&) override { heard.push_back("click"); }
  void OnPointerUp(PointerEvent&) override { heard.push_back("up"); }
  void OnBeginDrag(PointerEvent&) override { heard.push_back("begin"); }
  void OnEndDrag(PointerEvent&) override { heard.push_back("end"); }
  void OnDrop(PointerEvent&) override { heard.push_back("drop"); }
  void OnDeselect(UiEvent&) override { heard.push_back("deselect"); }
  void OnUpdateSelected(UiEvent& event) override { event.used = usesUpdates; }
  void OnSubmit(UiEvent&) override { heard.push_back("submit"); }
  void OnCancel(UiEvent&) override { heard.push_back("cancel"); }
  void OnMove(MoveEvent&) override { heard.push_back("move"); }

  std::vector<std::string> heard;
};

// Adds a stick set by the test to the module's own reading, so that the real timing of moves and
// repeats is what gets tested.
class StickInput : public MotionControllerInput {
 public:
  Vector2 stick;
  Vector2 GetRawMoveVector() const override {
    return stick + MotionControllerInput::GetRawMoveVector();
  }
};

/// A panel four metres ahead, whose picture is a child, and a module with two controllers.
class MotionInputTest : public EngineTest {
 protected:
  MotionInputTest() {
    // The picture is what the rays hit, while the listener sits on its parent, so events aimed at
    // the picture have to climb to the panel to be heard.
    Build([this](SceneObject& root) {
      Camera& camera = root.AddChild("camera").Add<Camera>();
      camera.isMain = true;
      SceneObject& panel = root.AddChild("panel");
      panel.transform.SetLocalPosition({0, 0, 4});
      panel.Add<Canvas>();
      panel.Add<PointerRaycaster>();
      listener = panel.Add<Listener>();
      picture = panel.AddChild("picture");
      picture->Add<RectTransform>(Vector2(1));
      picture->Add<Image>();

      root.Add<EventSystem>().firstSelected = panel;
      module = root.Add<StickInput>();
      // Two slots make two controllers. They are still empty here, and tests that need cursors
      // call InitCursors first.
      module->Cursors.resize(2);
      module->ControllerCamera = camera;
    });
    // Lets start-up finish before a test acts.
    RunSeconds(1);
  }

  Ref<Listener> listener;
  Ref<SceneObject> picture;
  Ref<StickInput> module;
};

TEST_F(MotionInputTest, TheSelectedObjectGetsSubmitOnceAndCancelWhileHeld) {
  Input::Next().keys.insert(Key::Space);
  Input::Next().buttons.insert(ControllerButton::App);
  RunFrames(2);
  // Submit comes once for the press, cancel in each of the two frames in which its button is held.
  EXPECT_THAT(listener->Take(), ElementsAre("submit", "cancel", "cancel"));

  // The key and the button are still held, so the silence comes from the used update in the first
  // frame and from the error mode in the second.
  listener->usesUpdates = true;
  RunFrames();
  listener->usesUpdates = false;
  TolmInput::SetErrorMode(true);
  RunFrames();
  EXPECT_THAT(listener->Take(), IsEmpty());

  // Switching the module off gives up the selection.
  module->SetEnabled(false);
  RunFrames();
  EXPECT_THAT(listener->Take(), ElementsAre("deselect"));
}

TEST_F(MotionInputTest, AHeldDirectionRepeatsAfterADelayAndAnotherComesSooner) {
  // Take also drops what it counts, so each call counts its own stretch of time.
  const auto movesWithin = [this](double seconds) {
    RunSeconds(seconds);
    return listener->Take().size();
  };
  module->stick = {1, 0};
  EXPECT_EQ(movesWithin(0.45), 1u);
  // The first repeat needs more than 0.45 s, while three moves within 0.35 s mean that the later
  // gaps are much shorter.
  EXPECT_EQ(movesWithin(0.35), 3u);

  module->stick = {};
  EXPECT_EQ(movesWithin(0.2), 0u);
  module->stick = {0, 1};
  EXPECT_EQ(movesWithin(0.05), 1u);
  // The stick flips to the opposite way without passing through the centre. Its move comes within
  // 0.15 s, well before a held direction would have repeated.
  module->stick = {0, -1};
  EXPECT_EQ(movesWithin(0.15), 1u);
}

TEST_F(MotionInputTest, ACursorLiesOnWhatIsLookedAtWithoutHidingIt) {
  module->InitCursors();
  module->InitCanvases();
  // One line for each of the two slots.
  EXPECT_EQ(log.Count("Set CursorSprite on"), 2);
  EXPECT_EQ(listener->Owner().Require<Canvas>().eventCamera, module->ControllerCamera);

  // The lambda writes through this reference, so it holds only as long as the module does not
  // rebuild PointEvents between the looks.
  PointerEvent& event = module->PointEvents[1];
  // The ray has to be cast first, because the hovered object is taken from its hit, and the cursor
  // is placed from both.
  const auto look = [&] {
    module->GetLookPointerEventData(1);
    event.entered = module->CurrentPoint[1] = event.hit.object;
    module->UpdateCursor(1, event);
  };
  const SceneObject& cursor = module->Cursors[1]->Owner();
  look();
  EXPECT_TRUE(module->GuiHit);
  // The panel stands at 4, so the cursor floats 0.001 on the near side of it and does not share
  // its plane.
  EXPECT_NEAR(cursor.transform.Position().z, 3.999f, 1e-4f);
  EXPECT_NEAR(cursor.transform.LocalScale().x, 0.001f, 1e-6f);
  // The cursor is placed and active, yet drawn clear until the mask below lets it show on this
  // object.
  EXPECT_EQ(module->CursorImages[1]->color, kClear);

  module->cursorDisplayMask = 1;
  look();
  EXPECT_EQ(module->CursorImages[1]->color, kWhite);
  EXPECT_EQ(module->HoveringCursor(picture.Get()), module->Cursors[1].Get());

  // With nothing left to hit, the cursor object itself is switched off, not just made clear.
  picture->SetActive(false);
  look();
  EXPECT_FALSE(cursor.ActiveSelf());
}

TEST_F(MotionInputTest, AReleaseClicksUnlessThePressBecameADrag) {
  module->InitCursors();
  // The panel was selected at the start, so its deselect is provoked and thrown away here to keep
  // it out of the list below.
  module->ClearSelection();
  listener->Take();

  // The same object pointed at and pressed stands for a press and a release in one place.
  module->CurrentPoint[0] = module->CurrentPressed[0] = picture;
  module->HandlePointerUp(0);
  // The release alone brings all five, the down included.
  EXPECT_THAT(listener->Take(), ElementsAre("down", "click", "submit", "up", "deselect"));
  EXPECT_TRUE(module->ButtonUsed);
  EXPECT_FALSE(module->CurrentPressed[0]);

  // The rays differ in length, so their angle has to decide: 0.3 sideways for 1 ahead is 16.7
  // degrees and still a click, 0.4 is 21.8 degrees and a drag.
  module->RayDirectionOnClick = {{0, 0, 2}};
  module->RayDirectionCurrent = {{0.3f, 0, 1}};
  EXPECT_FALSE(module->ShouldStartDrag({}, 0));
  module->RayDirectionCurrent = {{0.4f, 0, 1}};
  EXPECT_TRUE(module->ShouldStartDrag({}, 0));

  module->CurrentPoint[0] = module->CurrentPressed[0] = listener->Owner();
  module->HandleBeginDrag(0);
  // The drag began on the panel and is let go over the picture, which makes the picture the target
  // of the drop.
  module->CurrentPoint[0] = picture;
  module->HandleDragEnd(0);
  // A second end must add nothing, because the drag is already over.
  module->HandleDragEnd(0);
  EXPECT_THAT(listener->Take(), ElementsAre("begin", "up", "deselect", "end", "drop"));
  EXPECT_FALSE(module->PointEvents[0].dragging);
}

using ControllerTrackerTest = EngineTest;

TEST_F(ControllerTrackerTest, WithoutItsControllerItStopsButStillHidesTheCrosshair) {
  // The controller is left unset on purpose, and only the crosshair is given.
  const SceneObject& object = Build([](SceneObject& root) {
    root.Add<ControllerTracker>().crosshair = root.AddChild("crosshair");
  });
  RunFrames();
  EXPECT_EQ(log.Count("missing or inactive"), 1);
  EXPECT_FALSE(object.Require<ControllerTracker>().Enabled());
  EXPECT_FALSE(object.FindChild("crosshair")->ActiveSelf());
}

TEST_F(ControllerTrackerTest, AResetPutsTheControllerBackInTheHand) {
  SceneObject& hand = Build([](SceneObject& root) {
    auto& tracker = root.Add<ControllerTracker>();
    tracker.controller = root.AddChild("controller");
    tracker.controller->transform.SetLocalPosition({0.2f, -0.1f, 0.3f});
    tracker.controller->transform.SetLocalRotation(Euler(10, 20, 30));
  });
  // Moving the parent tells the two spaces apart: the controller must land on the hand's world
  // position, not on the origin.
  hand.transform.SetPosition({0, 1, 0});
  hand.Require<ControllerTracker>().ResetControllerTracking();
  const Transform& controller = hand.FindChild("controller")->transform;
  EXPECT_EQ(controller.Position(), Vector3(0, 1, 0));
  EXPECT_EQ(controller.LocalRotation(), Quaternion());
}

// Records the cursor calls in place of the base method. A name that is absent was never reported,
// but reading it with [] adds it as false, so checks for an empty map must come before such reads.
class CursorHandler : public AntiMovementHandler {
 public:
  std::map<std::string, bool> cursors;

 private:
  void SetVisibilityOfCursor(bool enable, SceneObject& go) override { cursors[go.name] = enable; }
};

class IdleControllerTest : public EngineTest {
 protected:
  IdleControllerTest() {
    Build([this](SceneObject& root) {
      auto& monitor = root.Add<AntiMovementMonitorDisablerController>();
      handler = root.Add<CursorHandler>();
      for (const char* name : {"left", "right"}) {
        SceneObject& controller = root.AddChild(name);
        controller.AddChild("model").SetActive(false);
        controller.transform.SetLocalRotation(Euler(10, 10, 10));
        // The monitor watches for turns and the handler shows or hides, each from its own list, so
        // a controller has to be entered in both.
        monitor.trackedObjects.push_back({.obj = controller});
        handler->controllerObjectsToDisable.emplace_back(controller);
      }
    });
    RunSeconds(1);
  }

  SceneObject& Controller(const char* name) const { return *handler->Owner().FindChild(name); }
  // Relies on the model being the controller's first child.
  bool ModelShows(const char* name) const { return Controller(name).Children()[0]->ActiveSelf(); }
  void Turn(const char* name, float degrees) {
    Controller(name).transform.Rotate({0, degrees, 0});
    RunFrames();
  }

  Ref<CursorHandler> handler;
};

TEST_F(IdleControllerTest, OnlyARealTurnWakesAController) {
  // 0.3 degrees is below what counts as a turn, and 1 degree is above it.
  Turn("left", 0.3f);
  RunSeconds(2);
  EXPECT_THAT(handler->cursors, IsEmpty());
  Turn("left", 1);
  EXPECT_TRUE(handler->cursors["left"]);
  EXPECT_TRUE(ModelShows("left"));
  EXPECT_FALSE(ModelShows("right"));
}

// This call reaches the models only, so no cursor is reported.
TEST_F(IdleControllerTest, EveryModelShowsOrHidesAtOnce) {
  handler->SetVisibilityOfAllMeshes(true);
  EXPECT_TRUE(ModelShows("left") && ModelShows("right"));
  handler->SetVisibilityOfAllMeshes(false);
  EXPECT_FALSE(ModelShows("left") || ModelShows("right"));
  EXPECT_THAT(handler->cursors, IsEmpty());
}

using BaseHandlerTest = EngineTest;

// Uses the handler as it is, without the override that the other tests record with. The base
// version only logs, and it must do so once for the waking and not at all while the controller
// rests.
TEST_F(BaseHandlerTest, AHandlerWithoutCursorsSaysSoWhenAControllerWakes) {
  SceneObject& root = Build([](SceneObject& root) {
    auto& monitor = root.Add<AntiMovementMonitorDisablerController>();
    auto& handler = root.Add<AntiMovementHandler>();
    SceneObject& controller = root.AddChild("controller");
    controller.AddChild("model").SetActive(false);
    monitor.trackedObjects.push_back({.obj = controller});
    handler.controllerObjectsToDisable.emplace_back(controller);
  });
  RunSeconds(1);
  EXPECT_EQ(log.Count("calling the base"), 0);
  root.FindChild("controller")->transform.Rotate({0, 1, 0});
  RunFrames();
  EXPECT_EQ(log.Count("calling the base"), 1);
}

TEST_F(IdleControllerTest, CursorsGoFirstThenEveryModelButTheLast) {
  Turn("left", 1);
  Turn("right", 1);
  // Coming to rest takes about a second and a half.
  RunSeconds(6);
  EXPECT_TRUE(handler->cursors["left"]);
  // The cursor goes between 6 and 7 s after the turn. Less the second and a half of coming to
  // rest, that is a wait of about 5 s.
  RunSeconds(1);
  EXPECT_FALSE(handler->cursors["left"]);

  // A tremble does not start the wait again.
  Turn("left", 0.3f);
  // By now 21 s have passed since the turn, and the model goes before 22 s, so its wait is about
  // 20 s from coming to rest.
  RunSeconds(14);
  EXPECT_EQ(handler->currentlyVisibleObjects(), 2);
  RunSeconds(1);
  EXPECT_FALSE(ModelShows("left"));
  // The right one has rested just as long, but it is the last model showing and stays. Its cursor
  // has no such exception.
  EXPECT_TRUE(ModelShows("right"));
  EXPECT_FALSE(handler->cursors["right"]);

  Turn("left", 1);
  EXPECT_TRUE(ModelShows("left"));
  EXPECT_TRUE(handler->cursors["left"]);
}

}  // namespace
}  // namespace tolm
