/*
 * Works the older pause panel with a simulated stick and keys, and checks its focus, seeking,
 * placement, sounds and drawing. The fixture builds the camera with its input, then the sound
 * effects, then the panel, and notes each resume time. Tests that need a film add a bench, which
 * fetches a JSON document over HTTP from a local file server and fills the panel; the others set
 * the panel up directly.
 */
#include "desktop/net/CurlHttpClient.h"
#include "platform/engine/core/Environment.h"
#include "player/legacy/focus/UISounds.h"
#include "player/legacy/pause/VideoPauseTest.h"
#include "scenes/legacy/OlderPausePanel.h"
#include "support/FileServer.h"
#include "support/ScreenTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

constexpr const char* kDocumentPath = "/PCMacStandalone/JsonStaging/Carousel1.json";
constexpr const char* kDocument = R"({"videoData": [{"id": 1, "title": "Under the Ice",
  "author": "Maren Solheim"}]})";

// Notes the name of each clip instead of playing it. The voice returned is the number of clips so
// far, so voices start at 1 and none is given out twice.
struct SoundNames : AudioOutput {
  std::vector<std::string> played;

  Voice Play(const AudioClipPtr& clip, int, const VoiceSettings&) override {
    played.push_back(clip->name);
    return static_cast<Voice>(played.size());
  }
  void Update(Voice, const VoiceSettings&) override {}
  void Stop(Voice) override {}
};

class OlderPausePanel : public ScreenTest {
 protected:
  OlderPausePanel() {
    // These readers outlive a single test because they are static. They capture nothing and read
    // the static stick, so they never point into a fixture that is gone.
    InputWrapper::readHorizontal = [] { return stick.x; };
    InputWrapper::readVertical = [] { return stick.y; };
    Build([](SceneObject& object) {
      object.Add<Camera>().isMain = true;
      object.Add<InputWrapper>();
      object.Add<UISounds>();
    });
    Build([](SceneObject& object) {
      auto& effects = object.Add<SFXController>();
      effects.BackgroundAudioMainMenu = object.Add<AudioSource>();
      // Only the names matter to the tests; one zero sample is enough to make a clip.
      effects.Pause = std::make_shared<AudioClip>(AudioClip{.name = "pause", .samples = {0}});
      effects.FlipHorizontal =
          std::make_shared<AudioClip>(AudioClip{.name = "move", .samples = {0}});
    });
    Build([&](SceneObject& object) { panel = BuildOlderPausePanel(object); });
    panel->ResumeEvent.Subscribe([&](float, float time) { resumedAt.push_back(time); });
    RunFrames();
  }

  // The frames at rest after the push separate it from the next one, so that two calls of Down
  // count as two moves and not as one long push.
  void Push(Vector2 direction, int frames = 1) {
    stick = direction;
    RunFrames(frames);
    stick = {};
    RunFrames();
  }
  void Down() { Push({0, -1}); }
  void Up() { Push({0, 1}); }

  void Press(Key key) {
    Input::Next().keys = {key};
    RunFrames();
    Input::Next().keys = {};
    RunSeconds(0.2);
  }

  // May be called more than once in a test: each call adds another bench for the same panel, and
  // the earlier ones stay.
  void AddBench() {
    Provide<HttpClient, CurlHttpClient>();
    Build([&](SceneObject& object) {
      auto& bench = object.Add<VideoPauseTest>();
      bench.vp = panel;
      bench.server = server.Url();
    });
  }

  void LoadSampleFilm() {
    // The document is in place before the bench exists, so its request cannot come too early.
    server.Put(kDocumentPath, kDocument);
    AddBench();
    // An error in the log also ends the wait, so a failed load is reported at once by the title
    // check, along with the log lines.
    ASSERT_TRUE(RunUntil([&] { return panel->VideoDuration() > 0 || log.Count("Error loading"); }));
    ASSERT_EQ(panel->title->GetText(), "Under the Ice") << testing::PrintToString(log.Lines());
  }

  static inline Vector2 stick;
  SoundNames& sounds = Provide<AudioOutput, SoundNames>();
  FileServer server;
  Ref<VideoPause> panel;
  std::vector<float> resumedAt;
};

TEST_F(OlderPausePanel, OpensMovesItsFocusScrubsAndCloses) {
  LoadSampleFilm();
  Press(Key::Escape);
  EXPECT_FALSE(panel->IsPaused());
  Press(Key::Space);
  EXPECT_TRUE(panel->IsPaused());
  EXPECT_EQ(panel->time->GetText() + " of " + panel->duration->GetText(), "1:03 of 4:23");

  // The focus starts on the back button, and this moves it to the play button, where a sideways
  // push must not seek. Up then returns it to the back button for Space to press.
  Down();
  Push({1, 0}, 5);
  EXPECT_EQ(log.Count("Scrubber "), 0);
  Up();
  Press(Key::Space);
  EXPECT_EQ(log.Count("Go back to main menu screen."), 1);
  EXPECT_TRUE(panel->IsPaused());

  // Two moves lead from the back button to the scrubber and the third has nowhere to go. So the
  // five moves tried in this test make only four "move" sounds.
  for (int i = 0; i < 3; ++i) Down();
  // Each frame seeks by a hundredth of the length, about 2.63 of 263 seconds. 26 frames add some
  // 68.4 to the 63.1 at the start, which gives 131.5, shown as 2:11.
  Push({1, 0}, 26);
  EXPECT_EQ(log.Count("Scrubber "), 26);
  EXPECT_EQ(panel->time->GetText(), "2:11");

  Press(Key::Escape);
  EXPECT_FALSE(panel->IsPaused());
  EXPECT_THAT(resumedAt, ElementsAre(testing::FloatNear(131.5f, 0.01f)));
  EXPECT_EQ(log.Count("Resuming video @ 131."), 1);
  EXPECT_THAT(sounds.played, ElementsAre("pause", "move", "move", "move", "move", "pause"));
}

TEST_F(OlderPausePanel, TheBackButtonResumesWhenNobodyLeadsToTheMenu) {
  // No bench is added here, so nothing handles the way to the menu and the button closes the
  // panel. With the bench, in the test above, the panel stays open.
  panel->Show();
  Down();
  Up();
  Press(Key::H);
  EXPECT_FALSE(panel->IsPaused());
  EXPECT_EQ(resumedAt.size(), 1);
}

TEST_F(OlderPausePanel, APanelParkedBelowATurnedParentCountsAsHidden) {
  Transform& parent = panel->Owner().transform;
  parent.SetLocalPosition({0.3f, 1.1f, 2});
  parent.SetLocalRotation(Euler(10, 37, 3));
  parent.SetLocalScale(Vector3(1.3f));
  panel->Show();
  Press(Key::Escape);
  // The first Escape closes the panel. The second must find it hidden despite the parent's offset,
  // turn and scale, or it would resume a second time.
  Press(Key::Escape);
  EXPECT_FALSE(panel->IsPaused());
  EXPECT_EQ(resumedAt.size(), 1);
}

TEST_F(OlderPausePanel, SeekingStopsAtTheEndAndReleasesOnce) {
  int moves = 0;
  std::vector<float> releases;
  panel->ScrubberEvent.Subscribe([&] { ++moves; });
  panel->ScrubberReleasedEvent.Subscribe([&](float at, float) { releases.push_back(at); });
  Down();
  Down();
  Push({1, 0}, 5);
  EXPECT_EQ(moves, 0) << "a film without a length has nowhere to seek to";

  panel->SetVideoDuration(3700.9f);
  // At a hundredth per frame, 100 frames reach the end and the other 50 must add no moves. The
  // release carries the position as a fraction, 1 for the end.
  Push({1, 0}, 150);
  EXPECT_NEAR(moves, 100, 1);
  EXPECT_THAT(releases, ElementsAre(1));
  // 3700.9 seconds are 61 minutes and 40.9 seconds: the fraction is dropped and minutes do not
  // turn into hours.
  EXPECT_EQ(panel->time->GetText(), "61:40");
  EXPECT_NEAR(panel->scrubber->GetTransform().LocalScale().y, 0.05, 1e-4);
}

TEST_F(OlderPausePanel, OpensAtEyeHeightFacingAViewerWhoLooksDown) {
  Input::Next().head = Euler(60, 90, 0);
  RunFrames();
  panel->Show();
  const Transform& placed = panel->pauseElements->transform;
  // Only the yaw of 90 degrees counts, which puts the panel 0.75 along x at eye height. With the
  // pitch of 60 kept, it would be at x = 0.375 and below the eyes.
  EXPECT_LT(glm::distance(placed.Position(), Vector3(0.75f, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(placed.Forward(), kRight), 1e-4f);
}

TEST_F(OlderPausePanel, TheBenchLogsAnswersThatHoldNoFilm) {
  int failures = 0;
  for (const char* document : {"", "<html>", "null", R"({"videoData": []})"}) {
    // An empty document is not put on the server at all. Errors add up in the log, so each round
    // waits for a total one higher than the last.
    if (*document) server.Put(kDocumentPath, document);
    AddBench();
    ++failures;
    ASSERT_TRUE(RunUntil([&] { return log.Count("Error loading JSON: ") == failures; }));
  }
  EXPECT_EQ(panel->title->GetText(), "");
}

TEST_F(OlderPausePanel, DrawsTheFocusAndThePlayedPart) {
  LoadSampleFilm();
  Press(Key::Space);
  Down();
  // Gives the change of focus time to settle, since the colours below are compared exactly.
  RunSeconds(1);
  const Bitmap picture = Snapshot();
  if (const std::string file = FirstVariable({"TOLM_SCREENSHOT"}); !file.empty()) {
    WritePng(file, picture);
  }

  const glm::ivec3 accent{0x36, 0xb8, 0xb7};
  EXPECT_EQ(PixelAt(picture, 612, 306), accent) << "the back button, without the focus";
  EXPECT_EQ(PixelAt(picture, 612, 414), glm::ivec3(255)) << "the play button, with it";
  EXPECT_EQ(PixelAt(picture, 640, 414), accent) << "its icon";
  // The ring is thin and its edge may fall on either of two neighbouring pixels, so the brighter
  // one is taken.
  EXPECT_GT(std::max(PixelAt(picture, 596, 415).g, PixelAt(picture, 597, 415).g), 90) << "its ring";
  // About 63 of 263 seconds are played, so the bar changes colour at roughly 24 percent of its
  // length, between these two pixels.
  EXPECT_EQ(PixelAt(picture, 504, 503), accent) << "the end of the played part";
  EXPECT_LT(PixelAt(picture, 512, 503).g, 60) << "the start of the rest";
}

}  // namespace
}  // namespace tolm
