/*
 * Drives the engine frame by frame and checks when components, routines, events, scene loads and
 * tweens run and when they stop. In most tests a Probe turns its lifecycle callbacks into lines
 * such as "a create" in a trace that the fixture owns. Routines and event handlers write to the
 * same trace through the probe, so its order is the order of events across objects. A test sets up
 * its objects, advances the engine by frames or seconds, and then compares the whole trace or
 * looks for single lines.
 */
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Messages.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Tweens.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes its callbacks, and does in `OnFrame` what the test says.
class Probe : public Component, public MessageReceiver {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}

  // Runs ahead of the "frame" line, so a throw in here leaves that line out. An empty function is
  // skipped.
  std::function<void()> eachFrame;

  // Reads the owner's name at the moment of the call, so a rename shows in the lines that follow
  // it. Once the object is gone the tests expect std::logic_error from here.
  void Note(const std::string& what) { trace.push_back(Owner().name + " " + what); }
  void Heard() { Note("heard"); }
  bool OnMessage(const std::string& method, const std::string& text) override {
    Note(method + ":" + text);
    return true;
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    if (eachFrame) eachFrame();
    Note("frame");
  }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace;
};

class Components : public EngineTest {
 protected:
  Probe& AddProbe(const std::string& name) { return SceneObject::Create(name).Add<Probe>(trace); }
  // Matches a whole line, not a part of one.
  bool Traced(const std::string& line) const { return std::ranges::count(trace, line) > 0; }

  Trace trace;
};

/// Counts its frames, and skips them after each until its object moves.
class Follower : public Component {
 public:
  int frames = 0;

 private:
  // Asks to skip again in each frame it gets, so one wake-up adds one to the count however many
  // frames follow.
  void OnFrame() override {
    ++frames;
    SkipFramesUntilMoved();
  }
};

TEST_F(Components, AComponentSkippingFramesResumesWhenItOrAnAncestorMovesOrItIsEnabled) {
  SceneObject& parent = SceneObject::Create("parent");
  Follower& follower = parent.AddChild("child").Add<Follower>();
  RunFrames(3);
  EXPECT_EQ(follower.frames, 1);

  // The child's local position stays as it was; it must wake because its ancestor carried it
  // along.
  parent.transform.SetLocalPosition({1, 0, 0});
  RunFrames(2);
  EXPECT_EQ(follower.frames, 2);

  // Twice in a row, before anybody asked where it is: the second move must wake it as well.
  follower.GetTransform().SetLocalPosition({0, 1, 0});
  RunFrames();
  parent.transform.SetLocalPosition({2, 0, 0});
  RunFrames(2);
  // The count goes from 2 to 3 with the child's own move and to 4 with the parent's. A lost
  // wake-up would leave it at 3.
  EXPECT_EQ(follower.frames, 4);

  follower.SetEnabled(false);
  follower.SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(follower.frames, 5);
}

// Keeps a reference to the probe across both waits. The expected trace puts the first resumption
// between OnFrame and OnLateFrame, and the second after drawing.
Routine NoteEachPhase(Probe& probe) {
  probe.Note("started");
  co_await NextFrame();
  probe.Note("resumed");
  co_await EndOfFrame();
  probe.Note("ended");
}

TEST_F(Components, AFrameRunsItsPhasesInOrder) {
  Probe& probe = AddProbe("a");
  probe.Start(NoteEachPhase(probe));
  // Joined at once, so the message is posted before the frame begins although it comes from
  // another thread.
  std::thread([] { Messages::Post("a", "ping", "1"); }).join();
  engine->RunFrame(kFrameSeconds, [&](const DrawList&) { probe.Note("drawn"); });
  probe.Owner().DestroyNow();

  EXPECT_THAT(trace,
              ElementsAre("a create", "a enable", "a started", "a ping:1", "a first", "a frame",
                          "a resumed", "a late", "a drawn", "a ended", "a disable", "a destroy"));
}

TEST_F(Components, ComponentsAreCreatedAfterTheWiringAndOnlyOnceActive) {
  SceneObject& root = Build([&](SceneObject& object) {
    object.Add<Probe>(trace);
    object.AddChild("hidden").Add<Probe>(trace).Owner().SetActive(false);
    // The rename comes last, yet the create line must carry the new name: no callback may run
    // until the whole builder has returned.
    object.name = "wired";
  });
  // The exact match also shows that the inactive child has noted nothing so far.
  EXPECT_THAT(trace, ElementsAre("wired create", "wired enable"));

  root.FindChild("hidden")->SetActive(true);
  EXPECT_TRUE(Traced("hidden create"));
}

Routine DestroyOwner(Probe& probe) {
  co_await NextFrame();
  probe.Owner().DestroyNow();
  // The body runs on to its next wait although its owner is destroyed, and the name can still be
  // read here. The wait that follows is never resumed.
  probe.Note("still running");
  co_await NextFrame();
  probe.Note("resumed after death");
}

TEST_F(Components, AnObjectMayDestroyItselfFromItsCallbackRoutineOrEvent) {
  // Taken before the probes exist. The same count at the end shows that the Refs still in scope
  // keep none of them alive.
  const int objectsBefore = Object::LiveCount();
  const Ref<Probe> byCallback = AddProbe("callback");
  byCallback->eachFrame = [&] { byCallback->Owner().DestroyNow(); };
  const Ref<Probe> byRoutine = AddProbe("routine");
  byRoutine->Start(DestroyOwner(*byRoutine));

  Event<> event;
  const Ref<Probe> byEvent = AddProbe("event");
  event.Subscribe(byEvent.Get(), [&] { byEvent->Owner().DestroyNow(); });
  // Comes after the handler that destroys the owner, so the raise gets here when the subscriber is
  // already dead and must pass over it.
  event.Subscribe(byEvent.Get(), &Probe::Heard);
  event.Raise();
  RunFrames(3);

  EXPECT_TRUE(Traced("routine still running"));
  EXPECT_FALSE(Traced("routine resumed after death"));
  EXPECT_FALSE(Traced("callback late"));
  EXPECT_FALSE(Traced("event heard"));
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_THROW(byCallback->Heard(), std::logic_error);
  EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

/// Kinds of component that an object can be asked for and lacks.
template <int>
class Absent : public Component {};

TEST_F(Components, AnObjectFindsItsComponentsAsTheyComeAndGo) {
  SceneObject& object = SceneObject::Create("object");
  EXPECT_EQ(object.Get<Probe>(), nullptr);
  Probe& first = object.Add<Probe>(trace);
  EXPECT_EQ(object.Get<MessageReceiver>(), &first);

  // More kinds than it keeps answers for.
  const auto askForAbsentKinds = [&]<int... kind>(std::integer_sequence<int, kind...>) {
    // The fold stops at the first component found, so false means that all eight lookups,
    // Absent<0> to Absent<7>, gave null.
    return (object.Get<Absent<kind>>() || ...);
  };
  EXPECT_FALSE(askForAbsentKinds(std::make_integer_sequence<int, 8>()));
  EXPECT_EQ(object.Get<Probe>(), &first);

  Probe& second = object.Add<Probe>(trace);
  // From here the answers already given for the class and for the interface are out of date, and
  // both must change to the second probe.
  first.Destroy();
  RunFrames();
  EXPECT_EQ(object.Get<Probe>(), &second);
  EXPECT_EQ(object.Get<MessageReceiver>(), &second);
}

TEST_F(Components, ARaiseSkipsWhomAHandlerRemovedAndLeavesWhomItAddedToTheNext) {
  Event<int> event;
  Probe& first = AddProbe("first");
  Probe& removed = AddProbe("removed");
  Probe& added = AddProbe("added");
  Probe& last = AddProbe("last");
  event.Subscribe(&first, &Probe::Heard);
  // Changes the list in the middle of a raise. The first raise gives "first" and "last", as
  // "removed" is gone and "added" must wait. The second raise reaches "added" once, although this
  // handler subscribes it again on the way.
  event.Subscribe([&] {
    event.Unsubscribe(&removed, &Probe::Heard);
    event.Subscribe(&added, &Probe::Heard);
  });
  event.Subscribe(&removed, &Probe::Heard);
  // Subscribed twice on purpose: the single Unsubscribe above must leave neither to run.
  event.Subscribe(&removed, &Probe::Heard);
  event.Subscribe(&last, &Probe::Heard);

  trace.clear();
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(trace,
              ElementsAre("first heard", "last heard", "first heard", "last heard", "added heard"));
}

// Waits first, so the exception comes out of a resumption during a frame and not out of the start.
Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("broken routine");
}

Routine AwaitFailure(Probe& probe) {
  co_await Fail();
  probe.Note("went on");
}

TEST_F(Components, WhatACallbackThrowsIsCountedAndTheFrameGoesOn) {
  // One fault is the throw in OnFrame, the other the routine's. The exception passes from Fail
  // through AwaitFailure and still counts once.
  expectedFaults = 2;
  Probe& thrower = AddProbe("thrower");
  thrower.eachFrame = [] { throw std::runtime_error("broken frame"); };
  thrower.Start(AwaitFailure(thrower));
  AddProbe("next");
  RunFrames();

  EXPECT_TRUE(Traced("next frame"));
  EXPECT_TRUE(Traced("thrower late"));
  EXPECT_FALSE(Traced("thrower went on"));
  // Both messages begin with "broken", so one search finds the two.
  EXPECT_EQ(log.Count("Probe of \"thrower\": broken"), 2);
}

Routine Sleep(float seconds) { co_await Seconds(seconds); }

// Awaits one routine directly and another through the handle of a separate start. The waits add
// up: 0.5 + 0.25 = 0.75 seconds.
Routine WaitTwice(Probe& probe, float& endedAt) {
  co_await Sleep(0.5f);
  const RoutineHandle other = probe.Start(Sleep(0.25f));
  co_await other;
  endedAt = Time::Now();
}

TEST_F(Components, RoutinesWaitForTimeAndEachOtherAndEndWithDeactivation) {
  float endedAt = 0;
  Probe& probe = AddProbe("a");
  probe.Start(WaitTwice(probe, endedAt));
  RunSeconds(1);
  EXPECT_NEAR(endedAt, 0.75, 0.001);

  const RoutineHandle sleeper = probe.Start(Sleep(1));
  // No frame runs before the check, so the deactivation itself has to end the sleeper.
  probe.Owner().SetActive(false);
  EXPECT_FALSE(sleeper.IsRunning());
}

// Takes the gate by value, so the coroutine holds a share of it until its frame is destroyed. The
// test reads that from the use count.
Routine Work(Probe& probe, std::shared_ptr<std::binary_semaphore> gate) {
  const auto mainThread = std::this_thread::get_id();
  co_await ToWorker();
  // Holds the routine on the worker until the test has changed the scene.
  gate->acquire();
  const bool wasAway = std::this_thread::get_id() != mainThread;
  co_await ToMainThread();
  if (wasAway && std::this_thread::get_id() == mainThread) probe.Note("back");
}

TEST_F(Components, ARoutineOnAWorkerComesBackUnlessItsSceneIsGone) {
  Scenes::Register("empty", [](Scene&) {});
  const auto keptGate = std::make_shared<std::binary_semaphore>(0);
  const auto lostGate = std::make_shared<std::binary_semaphore>(0);
  Probe& kept = AddProbe("kept");
  kept.Owner().KeepAcrossScenes();
  kept.Start(Work(kept, keptGate));
  Probe& lost = AddProbe("lost");
  lost.Start(Work(lost, lostGate));

  Scenes::Load("empty");
  RunFrames(2);
  keptGate->release();
  lostGate->release();

  // A use count of 1 means that only the test's own pointer is left, so the lost routine's frame
  // is destroyed. Waiting for that makes the missing "lost back" final.
  ASSERT_TRUE(RunUntil([&] { return Traced("kept back") && lostGate.use_count() == 1; }));
  EXPECT_FALSE(Traced("lost back"));
}

TEST_F(Components, ABackgroundLoadWaitsForItsActivation) {
  Scenes::Register("first", [&](Scene& scene) { scene.Add("one").Add<Probe>(trace); });
  Scenes::Register("second", [&](Scene& scene) { scene.Add("two").Add<Probe>(trace); });
  Scenes::Load("first");
  const auto load = Scenes::LoadInBackground("second", LoadMode::Additive);
  load->allowActivation = false;
  // Unloading the first scene here ties "one destroy" to the completion, and leaves "second"
  // active although it was loaded additively.
  load->completed.Subscribe([] { Scenes::Unload("first"); });
  RunFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(Traced("two create"));

  load->allowActivation = true;
  RunFrames(2);
  EXPECT_TRUE(Traced("one destroy"));
  EXPECT_EQ(Scenes::Active().Name(), "second");
}

TEST_F(Components, ATweenEndsExactlyUnlessCancelled) {
  Probe& probe = AddProbe("a");
  float value = 0;
  int completions = 0;
  const TweenRequest request{.from = 2,
                             .to = 4,
                             .seconds = 0.5f,
                             .ease = Ease::OutCubic,
                             .onStep = [&](float step) { value = step; },
                             .onComplete = [&] { ++completions; }};
  const int cancelled = Tweens::Start(probe, request);
  RunSeconds(0.25);
  Tweens::Cancel(cancelled);
  RunSeconds(1);
  // Halfway through, OutCubic has covered 1 - 0.5^3 = 0.875 of the way: 2 + 2 * 0.875 = 3.75. The
  // second that ran after the cancellation must not change it.
  EXPECT_NEAR(value, 3.75, 0.001);

  Tweens::Start(probe, request);
  RunSeconds(1);
  // Compared exactly, since the last step has to deliver the end value itself and not a rounded
  // neighbour.
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tolm
