/*
 * Follows the app from launch to the menu or straight into a film. A test prepares the catalogue,
 * downloads, link and configuration, launches, and runs frames until StateController or the loaded
 * scenes show the point it wants. Meanwhile the fixture records state changes and bus events for
 * checking afterwards. Several tests then reset the app within the same run, to tell what happens
 * once per run from what happens on each start.
 */
#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/input/Headset.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/effects/SFXController.h"
#include "shell/startup/Startup1SceneController.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using enum StateController::eState;

class StartupTest : public AppTest {
 protected:
  StartupTest() {
    // Films 1 to 3 land at indexes 0 to 2, so tests reach film 2 through films[1].
    catalogue.content.AddFilms(3);
    StateController::OnStateChanged.Subscribe(this, [this](State s) { states.push_back(s); });
  }

  /// Runs until start-up has made its choice, and answers whether that is a film.
  bool LeavesForFilm() {
    // The choice is read as soon as the transition scene is loaded, before the frames that leave
    // it. The state that follows tells whether a film plays: VIDEO_PLAYBACK gives true, and
    // another state, such as HOME, gives false.
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded("TransitionScene"); }));
    chosen = CanvasBasedGrid::ShowDetailOnReturn;
    EXPECT_TRUE(RunUntil([] { return CurrentState() != TRANSITION_SCENE; }));
    return CurrentState() == VIDEO_PLAYBACK;
  }

  // Counts over the whole recording, so a test that starts the app twice sees the total of both
  // rounds.
  int Reported(std::string_view key, std::string_view value) const {
    return std::ranges::count_if(bus.events, [&](auto& event) { return event.Text(key) == value; });
  }

  BusRecorder bus;
  std::vector<State> states;
  int chosen = 0;
};

TEST_F(StartupTest, WaitsBehindTheWordmarkAndThenFadesTheMenuIn) {
  // Holds the catalogue back, so start-up stays at STARTUP1 until Deliver is called below.
  catalogue.content.answers = false;
  Launch();
  ASSERT_TRUE(RunUntilState(STARTUP1));
  RunSeconds(5);
  EXPECT_THAT(Texts(), ElementsAre("Tolm"));
  EXPECT_FALSE(Scenes::IsLoaded("HMDStartup"));
  EXPECT_TRUE(Headset::renderingEnabled);
  const AudioSource& music = *SFXController::instance->BackgroundAudioMainMenu;
  EXPECT_FALSE(music.IsPlaying());

  catalogue.content.answers = true;
  catalogue.content.Deliver();
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), STARTUP1) << "the configuration has not come yet";
  // Start-up needs both the catalogue and the configuration; the catalogue alone left it at
  // STARTUP1 for the second before this.
  catalogue.content.fetchConfigurationData();
  // Waits on the bare state, because RunUntilState would also wait for the fade to end and the
  // check that it is running would come too late.
  ASSERT_TRUE(RunUntil([] { return CurrentState() == HOME; }));
  EXPECT_TRUE(CameraFadeController::OfMainCamera()->isFading);
  ASSERT_TRUE(RunUntilState(HOME));
  EXPECT_THAT(states, ElementsAre(STARTUP1, TRANSITION_SCENE, HOME));
  EXPECT_FLOAT_EQ(music.volume, 0.75f);
}

// One way into the app and where it should lead. configuredFilms holds the entries of a JSON array
// without its brackets, film is the expected ShowDetailOnReturn, with -1 for none, and prepared
// lists the ids the catalogue should be asked to prepare. A film may be chosen without playing:
// NeedsUpdate expects film 3 and plays false.
struct Road {
  const char* name;
  std::optional<std::string> link;
  std::string configuredFilms;
  bool plays;
  int film;
  std::vector<int> prepared = {};
};

// PrintToStringParamName turns this output into the test's name, so road names must be unique and
// free of spaces and punctuation.
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class StartupRoadTest : public StartupTest, public testing::WithParamInterface<Road> {};

// Film 1 is on the device, 2 can be streamed, 3 needs an update, 4 can only be downloaded and has
// an empty short name, and 5 lacks the "ext" that would say.
TEST_P(StartupRoadTest, LeadsWhereItShould) {
  const Road& road = GetParam();
  catalogue.downloads.states[1] = DownloadPlugin::ContentState::DOWNLOADED;
  catalogue.downloads.states[3] = DownloadPlugin::ContentState::DOWNLOADED_WITH_UPDATE;
  // A film's json is a run of members without the outer braces, so an addition begins with a
  // comma.
  catalogue.content.films[1].json += R"(, "short_name": "reef", "ext": {"stream_available": true})";
  catalogue.content.films.push_back(
      {4, "Four", R"("short_name": "", "ext": {"stream_available": false})"});
  catalogue.content.films.push_back({5, "Five", R"("str_id": "five")"});
  catalogue.content.configuration = R"({"contentConfiguration": [)" + road.configuredFilms + "]}";
  activity.link = road.link;

  Launch();
  EXPECT_EQ(LeavesForFilm(), road.plays);
  EXPECT_EQ(chosen, road.film);
  EXPECT_EQ(catalogue.content.prepared, road.prepared);
  // The link is reported whenever there is one, even in ConfiguredBeatsLink, where the configured
  // film 1 wins over film 2.
  EXPECT_EQ(Reported("eventName", "Content deeplink"), road.link ? 1 : 0);
  // Film 5 matches the link "five" but is not chosen, so -1 here does not mean that the link
  // failed to name a film. Missing also ends at -1, yet expects one error; TwoConfigured has no
  // link and expects none.
  const bool inCatalogue = std::string_view(road.name) == "WithoutExt";
  const bool namesNoFilm = road.link && road.film == -1 && !inCatalogue;
  EXPECT_EQ(Reported("error", "deeplinkNotFound"), namesNoFilm ? 1 : 0);
}

const std::string kOne = R"({"id": 1, "startTime": 0})";
const std::string kTwo = R"({"id": 2, "startTime": 0})";

// A configured film counts only when it stands alone and is on the device: kOne plays, kTwo leaves
// nothing chosen because film 2 can only be streamed, and both together choose nothing, although
// film 1 is downloaded.
INSTANTIATE_TEST_SUITE_P(
    , StartupRoadTest,
    testing::Values(Road{"ById", "1", "", true, 1},
                    Road{"ByShortName", "https://films.example/watch/reef", "", true, 2, {2}},
                    Road{"NeedsUpdate", "film-3", "", false, 3},
                    Road{"NotStreamable", "4", "", false, 4},
                    Road{"Missing", "films/123", "", false, -1},
                    Road{"WithoutExt", "five", "", false, -1},
                    Road{"EndsInSlash", "https://films.example/", "", false, 4},
                    Road{"ConfiguredBeatsLink", "2", kOne, true, 1},
                    Road{"ConfiguredButAbsent", {}, kTwo, false, -1},
                    Road{"TwoConfigured", {}, kOne + "," + kTwo, false, -1}),
    testing::PrintToStringParamName());

TEST_F(StartupTest, ALinkDarkensTheScreenSteadilyAndIsFollowedOnce) {
  activity.link = "2";
  catalogue.content.films[1].json += R"(, "ext": {"stream_available": true})";
  std::vector<float> opacities;
  CameraFadeController::FadeStepEvent.Subscribe(this, [&](float opacity) {
    // Fades in later scenes brighten the view again and would spoil the sorted check, so only
    // steps during the first scene are kept.
    if (Scenes::IsLoaded("Startup 1")) opacities.push_back(opacity);
  });
  Launch();
  ASSERT_TRUE(LeavesForFilm());
  EXPECT_EQ(opacities.front(), 0) << "a fade-out from a dark screen would flash";
  EXPECT_TRUE(std::ranges::is_sorted(opacities));
  EXPECT_EQ(opacities.back(), 1);

  // The link stays set on the activity, so the second start sees it again and must not follow it.
  StateController::instance->reset();
  ASSERT_TRUE(RunUntil([] { return CurrentState() == STARTUP1; }));
  EXPECT_FALSE(LeavesForFilm());
  EXPECT_TRUE(catalogue.content.reloads.back()) << "the second load is forced";
}

TEST_F(StartupTest, WithoutAFadeToDarkenTheScreenAFilmIsLaunchedAtOnce) {
  catalogue.downloads.states[1] = DownloadPlugin::ContentState::DOWNLOADED;
  catalogue.content.configuration = "{\"contentConfiguration\": [" + kOne + "]}";
  // Keeps start-up waiting at STARTUP1, which leaves time to remove the fade controller before a
  // film is chosen.
  catalogue.content.answers = false;
  Launch();
  ASSERT_TRUE(RunUntilState(STARTUP1));
  CameraFadeController::OfMainCamera()->Destroy();
  RunFrames();
  ASSERT_FALSE(CameraFadeController::OfMainCamera());

  catalogue.content.answers = true;
  catalogue.content.Deliver();
  catalogue.content.fetchConfigurationData();
  EXPECT_TRUE(LeavesForFilm());
  EXPECT_EQ(chosen, 1);
}

TEST_F(StartupTest, FilmsOnTheDeviceFromElsewhereAreCountedOnceInARun) {
  for (const int id : {2, 3}) {
    catalogue.content.films[id - 1].json += R"(, "content_location": "sideloaded")";
  }
  catalogue.content.films.push_back({4, "Four", R"("content_location": "card")"});
  catalogue.content.films.push_back({5, "Five", R"("content_location": "card")"});
  // Film 1 was downloaded, and film 5 is not on the device.
  for (const int id : {1, 2, 3, 4}) {
    catalogue.downloads.states[id] = DownloadPlugin::ContentState::DOWNLOADED;
  }
  StartAtHome();
  StateController::instance->reset();
  // Without this wait RunUntilState could return at once, as the state may still be HOME from the
  // first round.
  ASSERT_TRUE(RunUntil([] { return CurrentState() == STARTUP1; }));
  ASSERT_TRUE(RunUntilState(HOME));

  // An assertion that stops the test, because the search result is dereferenced below and must
  // exist.
  ASSERT_EQ(Reported("eventName", "localExternalContentLoaded"), 1);
  const auto report = std::ranges::find_if(bus.events, [](auto& event) {
    return event.Text("eventName") == "localExternalContentLoaded";
  });
  // Films 2 and 3 make two. The card count is one because film 5 is not downloaded, and film 1
  // names no location.
  EXPECT_EQ(report->Text("sideloadedCount"), "2");
  EXPECT_EQ(report->Text("cardCount"), "1");
  EXPECT_EQ(report->Text("localCount"), "");
}

TEST_F(StartupTest, ADialogAskedForAsTheMessageSystemStartsWaitsForItsAnswer) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return bool(ErrorSystem::instance); }));
  // The first scene may ask its question this early; the view is put away only when none is.
  ErrorSystem::ReportError(ErrorType::Generic);
  RunSeconds(1);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::Generic);
  EXPECT_TRUE(ErrorSystem::instance->ErrorCanvas->ActiveInHierarchy());
}

TEST_F(StartupTest, AHundredResetsLeaveNothingBehind) {
  const auto resetAndCount = [this] {
    StateController::instance->reset();
    EXPECT_TRUE(RunUntil([] { return CurrentState() != HOME; }));
    EXPECT_TRUE(RunUntilState(HOME));
    return std::pair(Object::LiveCount(), SubscriberList::LiveCount());
  };
  StartAtHome();
  // The baseline comes after the first reset, not after launch, so that like is compared with
  // like. The loop adds 99 more, and i = 0 is the second reset, hence i + 2.
  const auto first = resetAndCount();
  for (int i = 0; i < 99; ++i) ASSERT_EQ(resetAndCount(), first) << "after reset " << i + 2;
}

}  // namespace
}  // namespace tolm
