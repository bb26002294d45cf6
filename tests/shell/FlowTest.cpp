#include "catalogue/loader/KavrinContentLoader.h"
#include "desktop/net/CurlHttpClient.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Scenes.h"
#include "player/VideoPlayerController.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/effects/SFXController.h"
#include "shell/input/DaydreamInputManager.h"
#include "shell/input/TolmInput.h"
#include "shell/network/CloudSelectableImage.h"
#include "shell/network/NetworkController.h"
#include "shell/qa/AndroidStagingManager.h"
#include "support/AppTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum StateController::eState;

class FlowTest : public AppTest {
 protected:
  void SetUp() override {
    catalogue.content.AddFilms(2);
    // The date is in place before the start, so even the earliest probe finds "Monday" to compare
    // later answers with.
    http.answer.headers["last-modified"] = "Monday";
    StartAtHome();
    StateController::OnStateChanged.Subscribe(this, [this](State s) { states.push_back(s); });
  }

  /// Runs past the next probe, and answers whether the flow restarted.
  bool NextProbeRestarts() {
    // Cleared before the wait, so a state recorded from this point on belongs to the coming probe.
    states.clear();
    const std::size_t sent = Probes();
    EXPECT_TRUE(RunUntil([&] {
      // Frames of 0.3 seconds bring the next probe round in few steps.
      engine->RunFrame(0.3);
      return Probes() > sent;
    }));
    // The loop ends when the request is sent. These frames give its answer time to act, and
    // without them a restart could be missed.
    RunFrames(5);
    const bool restarted = !states.empty();
    // Going on to HOME lets a restart finish, so its states do not spill into the next call's
    // result.
    EXPECT_TRUE(RunUntilState(HOME));
    return restarted;
  }

  // Counts HEAD requests, which sets the probes apart from downloads in the same request list.
  std::size_t Probes() const {
    return std::ranges::count(http.requests, HttpRequest::Method::Head, &HttpRequest::method);
  }

  std::vector<State> states;
};

TEST_F(FlowTest, PanelsReturnToTheStateBeforeThem) {
  StateController& controller = *StateController::instance;
  // The repeated QA_MENU is reported once and does not become its own predecessor. Three finishes
  // and a button press then add only two states, QA_MENU and HOME, so steps back with nothing left
  // to undo are silent.
  for (const State state : {QA_MENU, QA_MENU, KEYBOARD}) controller.SetState(state);
  EXPECT_EQ(controller.PreviousState(), QA_MENU);
  for (int i = 0; i < 3; ++i) controller.onSceneFinished();
  Press(ControllerButton::App);
  EXPECT_THAT(states, ElementsAre(QA_MENU, KEYBOARD, QA_MENU, HOME));

  Press(Key::Escape);
  EXPECT_EQ(activity.launches2D, 1);
}

using BackStackTest = EngineTest;

TEST_F(BackStackTest, ClosingAPanelThatNothingCameBeforeKeepsItsState) {
  // A lone controller, without the application around it, has no earlier state to return to.
  // Finishing must then neither leave KEYBOARD nor tell the subscriber a second time.
  auto& controller = SceneObject::Create("State").Add<StateController>();
  std::vector<StateController::eState> told;
  StateController::OnStateChanged.Subscribe(this, [&](auto state) { told.push_back(state); });
  controller.SetState(KEYBOARD);
  controller.onSceneFinished();
  EXPECT_EQ(controller.State(), KEYBOARD);
  EXPECT_THAT(told, ElementsAre(KEYBOARD));
  // The event is static while the lambda refers to a local vector, so the subscription has to end
  // before the test does.
  StateController::OnStateChanged.Unsubscribe(this);
}

TEST_F(FlowTest, ALostNetworkShowsADialogUntilItIsBack) {
  // Both changes arrive before a frame has run, so the loss is already over when the flow gets to
  // look at it.
  catalogue.network.Change(false);
  catalogue.network.Change(true);
  RunSeconds(1);
  EXPECT_FALSE(TolmInput::ErrorMode()) << "only the latest reading counts";

  catalogue.network.Change(false);
  RunSeconds(1);
  EXPECT_TRUE(FindLabel("Connection lost"));
  EXPECT_EQ(StateController::InternetReachability(), NetworkReachability::NotReachable);

  // Set before the change is announced, so that the reading taken then is carrier data and not
  // wifi.
  catalogue.network.wifi = false;
  catalogue.network.Change(true);
  RunSeconds(1);
  EXPECT_FALSE(TolmInput::ErrorMode());
  EXPECT_EQ(StateController::InternetReachability(), NetworkReachability::ViaCarrierData);
}

TEST_F(FlowTest, ANetworkBackWhileItsDialogClosesLeavesNoneQueued) {
  catalogue.network.Change(false);
  RunSeconds(1);
  // The first true starts closing the dialog, the false a frame later calls for another, and the
  // last true withdraws it. The two seconds that follow would bring up a dialog left in the queue.
  for (const bool connected : {true, false, true}) {
    catalogue.network.Change(connected);
    RunFrames(1);
  }
  RunSeconds(2);
  EXPECT_FALSE(TolmInput::ErrorMode());
}

TEST_F(FlowTest, OnlyAStreamedFilmIsInterruptedByTheNetwork) {
  StateController::instance->SetState(VIDEO_PLAYBACK);
  VideoPlayerController::videoIsStreaming = false;
  catalogue.network.Change(false);
  RunSeconds(1);
  EXPECT_FALSE(TolmInput::ErrorMode());

  // The network does not change again at this point. Turning the flag while offline is enough to
  // bring up the dialog whose button is clicked next.
  VideoPlayerController::videoIsStreaming = true;
  ClickText("Refresh");
  RunSeconds(1);
  EXPECT_TRUE(ErrorSystem::errorVisible()) << "still offline";
  // Assigned directly, without a Change call, so it is the click on Refresh that has to find the
  // network back.
  catalogue.network.connected = true;
  ClickText("Refresh");
  RunSeconds(1);
  EXPECT_FALSE(ErrorSystem::errorVisible());
  // Losing and regaining the network leaves the film's state alone: there is no restart and no way
  // back through HOME.
  EXPECT_THAT(states, ElementsAre(VIDEO_PLAYBACK));
}

TEST_F(FlowTest, TheProbeRestartsTheFlowOnceForEachChange) {
  EXPECT_FALSE(NextProbeRestarts());
  EXPECT_FALSE(NextProbeRestarts());

  // A new date restarts the flow once. It is then the remembered one, so the second probe with
  // "Tuesday" is quiet.
  http.answer.headers["last-modified"] = "Tuesday";
  EXPECT_TRUE(NextProbeRestarts());
  EXPECT_FALSE(NextProbeRestarts());

  // A failing probe counts as a change too, and so does the recovery after it. A second failure in
  // a row does not.
  http.answer.error = "no route";
  EXPECT_TRUE(NextProbeRestarts());
  EXPECT_FALSE(NetworkController::instance->NetworkAvailable());
  EXPECT_FALSE(NextProbeRestarts());
  http.answer.error = "";
  EXPECT_TRUE(NextProbeRestarts());

  // With this flag set, even a new date restarts nothing.
  AndroidStagingManager::refreshedCache = true;
  http.answer.headers["last-modified"] = "Wednesday";
  EXPECT_FALSE(NextProbeRestarts());
}

TEST_F(FlowTest, ACatalogueThatNeedsNoNetworkIsNotProbed) {
  KavrinContentLoader::Instance->SetJSONMode(TolmJsonURLModes::RELEASE_NONETWORK);
  StateController::instance->reset();
  // The flow is still at HOME right after the reset. Waiting for it to leave first keeps the next
  // wait from succeeding at once.
  ASSERT_TRUE(RunUntil([] { return CurrentState() != HOME; }));
  ASSERT_TRUE(RunUntilState(HOME));
  const std::size_t sent = Probes();
  RunSeconds(5);
  EXPECT_EQ(Probes(), sent);
  // In this mode the home scene has no network controller, which is why the count of probes stands
  // still.
  EXPECT_FALSE(NetworkController::instance);
}

TEST_F(FlowTest, TheProbeEndsWithTheHomeScenesController) {
  NetworkController::UpdateRate = 1;
  NetworkController::instance->StartNetworkChecks();
  // Clearing the instance plays the part of the home scene going away while its checks are
  // running. The count is taken afterwards, so a single later probe would break the comparison.
  NetworkController::instance = nullptr;
  const std::size_t sent = Probes();
  RunSeconds(10);
  EXPECT_EQ(Probes(), sent);
}

TEST_F(FlowTest, ACatalogueThatChangesOnARealServerIsLoadedAgain) {
  FileServer server;
  server.Put("/catalogue.json", "first");
  catalogue.content.url = server.Url("/catalogue.json");
  // Replaces the HTTP client of the fixture, so the dates come from the local server's own
  // answers.
  Provide<HttpClient, CurlHttpClient>(std::make_shared<NetworkAccess>());
  NetworkController::UpdateRate = 1;
  // The first date has to be stored before the file is replaced, or there would be nothing for the
  // second to differ from. Storing it is no change, hence the empty list of states.
  ASSERT_TRUE(RunUntil([] { return NetworkController::LastUpdated != ""; }));
  EXPECT_THAT(states, ElementsAre());

  server.Put("/catalogue.json", "second");
  // A restart passes through four states. Waiting for exactly four stops the run when HOME is
  // reached.
  ASSERT_TRUE(RunUntil([&] { return states.size() == 4; }));
  EXPECT_THAT(states, ElementsAre(TRANSITION_SCENE, STARTUP1, TRANSITION_SCENE, HOME));
}

TEST_F(FlowTest, UnderTheLostNetworkDialogTheProbeOnlyShowsTheMarker) {
  SceneObject& marker = Build([](SceneObject& object) {
    object.AddChild("cloud");
    object.Add<CloudSelectableImage>();
  });
  RunFrames(15);
  EXPECT_FALSE(marker.Children().front()->ActiveSelf());

  // The dialog goes up before the probe fails. The same failure restarts the flow when no dialog
  // is open, but under it only the marker's child is switched on.
  catalogue.network.Change(false);
  http.answer.error = "no route";
  EXPECT_FALSE(NextProbeRestarts());
  EXPECT_TRUE(marker.Children().front()->ActiveSelf());
}

TEST_F(FlowTest, TheControllerRaisesSwipesClicksAndThePulse) {
  using enum KavrinInputManager::SwipeDirection;
  std::vector<KavrinInputManager::SwipeDirection> swipes;
  KavrinInputManager::SwipeAction.Subscribe(this, [&](auto way) { swipes.push_back(way); });
  // The last two are too short and too slanting.
  for (const Vector2& move : {Vector2(0.4f, 0.1f), Vector2(-0.31f, 0), Vector2(0, -0.4f),
                              Vector2(0, 0.4f), Vector2(0.29f, 0), Vector2(0.4f, 0.4f)}) {
    // Each swipe starts at the centre of the pad, so the second runs from (0.5, 0.5) to (0.19,
    // 0.5). A length of 0.31 counts and 0.29 does not, which puts the limit between them. Negative
    // y is up.
    Swipe(Vector2(0.5f), Vector2(0.5f) + move);
  }
  EXPECT_THAT(swipes, ElementsAre(Right, Left, Up, Down));

  std::string clicks;
  KavrinInputManager::OnClick.Subscribe(this, [&] { clicks += '1'; });
  KavrinInputManager::OnDoubleClick.Subscribe(this, [&] { clicks += '2'; });
  PointAt(kUp);
  // The second and third clicks each follow a pause of 0.2 seconds and count as double, so one
  // double click can lead into the next. The fourth follows 0.3 seconds and is single again, which
  // gives "1221".
  for (const double pause : {0.2, 0.2, 0.3, 0.0}) {
    Click();
    RunSeconds(pause);
  }
  EXPECT_EQ(clicks, "1221");

  // A click at the top middle of the pad means up and does not select. At the same height but off
  // to the side, at x = 0.3, it selects.
  Input::Next().touchPosition = {0.5f, 0.1f};
  Click();
  EXPECT_EQ(TolmInput::UnfilteredVertical(), 1);
  EXPECT_FALSE(TolmInput::SelectButtonDown());
  Input::Next().touchPosition = {0.3f, 0.1f};
  Click();
  EXPECT_TRUE(TolmInput::SelectButtonDown());
  // Error mode hides the click from ordinary readers, while the unfiltered reading, which a dialog
  // needs, still reports it.
  TolmInput::SetErrorMode(true);
  EXPECT_FALSE(TolmInput::SelectButtonDown());
  EXPECT_TRUE(TolmInput::UnfilteredSelectButton());
  // The button stays held while the controller disconnects, so this tells a lost connection from a
  // release.
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  Input::Next().controllerConnected = false;
  RunFrames();
  EXPECT_FALSE(TolmInput::UnfilteredSelectButton()) << "a controller that goes away clicks nothing";
  Input::Next().buttons.clear();
  Input::Next().controllerConnected = true;
  RunFrames();

  // Two notices before one frame raise a single flag, which lasts for one frame only.
  recentering.listener();
  recentering.listener();
  RunFrames();
  EXPECT_TRUE(TolmInput::WasRecenteredLastFrame());
  RunFrames();
  EXPECT_FALSE(TolmInput::WasRecenteredLastFrame());
}

TEST_F(FlowTest, TheControllerShowsInTheStatesThatHaveSomethingToPointAt) {
  std::vector<std::pair<bool, bool>> changes;  // To what, and what the property said meanwhile.
  KavrinInputManager::OnVisiblityChanged.Subscribe(this, [&](bool visible) {
    changes.emplace_back(visible, KavrinInputManager::instance->RenderController());
  });
  // The keyboard and the QA menu keep what was there before them.
  for (const State state :
       {VIDEO_PLAYBACK, KEYBOARD, VIDEO_PAUSED, QA_MENU, SETTINGS, TRANSITION_SCENE}) {
    StateController::instance->SetState(state);
  }
  // Playback hides the controller, the keyboard keeps it hidden, pausing shows it, the QA menu and
  // settings leave it shown, and the transition hides it. In each pair the property still has its
  // old value, because subscribers are told before it changes.
  EXPECT_THAT(changes, ElementsAre(Pair(false, true), Pair(true, false), Pair(false, true)));
  for (const auto& part : Scenes::Find<DaydreamInputManager>()->controllerRenderers) {
    EXPECT_FALSE(part->Enabled());
  }
}

TEST_F(FlowTest, TheFadeCoversTheViewAndTakesTheMusicWithIt) {
  CameraFadeController& fade = *CameraFadeController::OfMainCamera();
  int completions = 0;
  fade.FadeCompleteEvent.Subscribe(this, [&] { ++completions; });
  RunFrames(2);
  // Completions from the fade that belongs to entering the scene are dropped, so that only the
  // fades below are counted.
  completions = 0;
  fade.FadeIn(1);
  RunSeconds(2);
  EXPECT_EQ(completions, 0) << "the screen was clear already";

  // On a white background, dark pixels can come only from the fade and not from a dark scene.
  Camera::Main()->background = kWhite;
  fade.FadeOut(1);
  // Halfway through a fade of one second the music should be near 0.375. The tolerance allows for
  // frames that do not land exactly on the half, and the later 0.6 seconds pass the end.
  RunSeconds(0.5);
  EXPECT_NEAR(SFXController::instance->BackgroundAudioMainMenu->volume, 0.375f, 0.03f);
  RunSeconds(0.6);
  EXPECT_EQ(completions, 1);
  for (const bool stereo : {false, true}) {
    const Bitmap view = Snapshot({.stereo = stereo});
    EXPECT_LE(PixelAt(view, 0, 0).r, 3);
    EXPECT_LE(PixelAt(view, view.width - 1, view.height - 1).r, 3);
  }

  // A fade of zero length completes inside the call, so the count is right without running a
  // frame.
  fade.FadeIn(0);
  EXPECT_EQ(completions, 2);
  EXPECT_GT(PixelAt(Snapshot(), 0, 0).b, 3);
}

TEST_F(FlowTest, SoundsReuseTheirSources) {
  SFXController& sounds = *SFXController::instance;
  SceneObject& parent = SceneObject::Create("parent");
  sounds.PlayOneShot(sounds.Select, kForward, &parent);
  SFXController::Play(&SFXController::Select);
  SFXController::Play(&SFXController::Cancel);
  EXPECT_FLOAT_EQ(parent.GetInChildren<AudioSource>()->spatialBlend, 0.9f);
  // The first sound's source hangs under this parent and goes with it, so the sounds that follow
  // have to manage without it.
  parent.DestroyNow();
  // Select and Cancel overlap and need a source each. After two seconds they have ended, so the
  // next Select takes one of the two and the number of children stays at 2.
  RunSeconds(2);
  SFXController::Play(&SFXController::Select);
  EXPECT_EQ(sounds.dynamicObject->Children().size(), 2U);
}

TEST_F(FlowTest, ASoundWithoutAClipPlaysNothing) {
  SFXController& sounds = *SFXController::instance;
  const auto sources = [&] {
    // A null dynamicObject counts as no sources, so the comparison holds whether or not a sound
    // has been played before.
    return sounds.dynamicObject ? sounds.dynamicObject->Children().size() : 0;
  };
  const std::size_t before = sources();
  // Play gets a pointer to the member and not the clip itself, so clearing the member is enough to
  // take the clip away.
  sounds.Pause = nullptr;
  SFXController::Play(&SFXController::Pause);
  RunFrames();
  EXPECT_EQ(sources(), before);
}

}  // namespace
}  // namespace tolm
