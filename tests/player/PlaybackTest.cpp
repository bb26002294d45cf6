#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/scene/Scenes.h"
#include "player/AndroidVideoPlayer.h"
#include "player/VideoSceneController.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "player/overlay/ScrollBarSelectHandler.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/TransitionController.h"
#include "shell/helpers/Global.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum StateController::eState;
using enum CanvasBasedVideoPlaybackUI::VideoUIPausedState;

/// Players that keep a list of what they are told. The film stands where the test puts it.
class ScriptedPlayers : public MediaPlayerFactory {
 public:
  std::vector<std::string> calls;
  /// What each "setAudioAngle" was given, in radians.
  std::vector<Vector2> audioAngles;
  int position = 0;
  std::int64_t duration = 0;
  bool playing = false;
  /// When set, no player can be made.
  std::string failure;

  std::unique_ptr<MediaPlayer> create(const std::string& playerType,
                                      const std::string& audioType) override {
    if (!failure.empty()) throw std::runtime_error(failure);
    calls.push_back(fmt::format("create {} {}", playerType, audioType));
    return std::make_unique<Player>(*this);
  }

  long Count(std::string_view call) const { return std::ranges::count(calls, call); }

 private:
  struct Player : MediaPlayer {
    explicit Player(ScriptedPlayers& script) : script(script) {}

    void setEventMessageId(const std::string&) override {}
    void setSurface(std::shared_ptr<Surface>) override {}
    void setDataSource(const std::string& video, const std::vector<std::string>& audio) override {
      script.calls.push_back(fmt::format("setDataSource {} {}", video, fmt::join(audio, " ")));
    }
    void prepare() override {}
    void setLooping(bool) override {}
    void start() override {
      script.calls.emplace_back("start");
      script.playing = true;
    }
    void pause() override {
      script.calls.emplace_back("pause");
      script.playing = false;
    }
    void seekTo(int milliseconds) override { script.position = milliseconds; }
    int getCurrentPosition() const override { return script.position; }
    std::int64_t getDuration() const override { return script.duration; }
    bool isPlaying() const override { return script.playing; }
    void setAudioAngle(float first, float second) override {
      script.audioAngles.emplace_back(first, second);
    }
    void stop() override {}
    void release() override {}

    ScriptedPlayers& script;
  };
};

class PlaybackTest : public AppTest {
 protected:
  PlaybackTest() { catalogue.content.AddFilms(2); }

  /// Starts the film as the menu does, and runs until its scene has faded in.
  void Watch(int id) {
    StartAtHome();
    WatchAgain(id);
  }
  void WatchAgain(int id) {
    VideoPlayerController::InitVideo(id, false);
    CanvasBasedGrid::ShowDetailOnReturn = id;
    TransitionController::GoTo(Levels::VideoPlayer);
    ASSERT_TRUE(RunUntilState(VIDEO_PLAYBACK));
  }
  [[nodiscard]] bool RunUntilPaused() {
    return RunUntil([] { return Overlay().pausedState == Paused; });
  }

  static CanvasBasedVideoPlaybackUI& Overlay() { return *CanvasBasedVideoPlaybackUI::instance; }
  static JuxPlayer& Bridge() { return *AndroidVideoPlayer::instance->Player; }
  static void TellState(const std::string& text) {
    Bridge().OnMessage("onPlayerStateChangedMessage", text);
  }

  std::vector<std::string> Reported(std::string_view event, std::string_view key) const {
    std::vector<std::string> values;
    for (const BusRecorder::Raised& raised : bus.events) {
      if (raised.name == event) values.push_back(raised.Text(key));
    }
    return values;
  }

  ScriptedPlayers& players = Provide<MediaPlayerFactory, ScriptedPlayers>();
  BusRecorder bus;
};

class SeparateSoundTest : public PlaybackTest {
 protected:
  SeparateSoundTest() {
    FakeFilm& film = catalogue.content.films.front();
    film.tracks = {"north.m4a", "east.m4a"};
    film.audio = "";
    catalogue.downloads.lackingSound = {1};
  }
};

TEST_F(SeparateSoundTest, AStreamedFilmStartsWhenItsSoundArrives) {
  Watch(1);
  RunSeconds(25);
  EXPECT_THAT(players.calls, IsEmpty());
  EXPECT_FALSE(catalogue.downloads.paused) << "downloads go on while the sound is awaited";

  // The viewer has looked to the right while waiting.
  Input::Next().head = Euler(0, 90, 0);
  RunFrames();
  catalogue.downloads.lackingSound.clear();
  RunFrames(5);
  const Transform& head = Camera::Main()->GetTransform();
  const Vector3 ahead = head.Position() + head.Forward() * Overlay().uiDistance;
  EXPECT_NEAR(glm::distance(Overlay().GetTransform().Position(), ahead), 0, 0.01)
      << "the sign without its text stands where the viewer looks";
  EXPECT_THAT(players.calls, ElementsAre("create STREAMING EXTERNAL",
                                         "setDataSource film.mp4 north.m4a east.m4a", "start"));
  EXPECT_TRUE(catalogue.downloads.paused);
  EXPECT_FALSE(Overlay().bufferingCanvas->Enabled());
}

TEST_F(SeparateSoundTest, SoundStillMissingAfterThirtySecondsEndsInADialogAndNoFilm) {
  Watch(1);
  RunSeconds(31);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::VideoPlayerError);
  catalogue.downloads.lackingSound.clear();
  RunSeconds(1);
  EXPECT_THAT(players.calls, IsEmpty());
  EXPECT_FALSE(catalogue.downloads.paused);
}

TEST_F(PlaybackTest, APlayAskedForWhileBufferingWaitsForTheNextReadyState) {
  Watch(1);
  ASSERT_EQ(players.Count("start"), 1);
  TellState("true,8");
  EXPECT_TRUE(Overlay().bufferingCanvas->Enabled());
  Bridge().Play();
  Bridge().Play();
  EXPECT_EQ(players.Count("start"), 1);

  TellState("TRUE,0");
  EXPECT_EQ(players.Count("start"), 2);
  EXPECT_FALSE(Overlay().bufferingCanvas->Enabled());
  TellState("true,0");
  EXPECT_EQ(players.Count("start"), 2) << "only one ready state carries the play out";

  // A pause leaves the play that waits; under the panel, the panel's check stops the film again.
  TellState("true,8");
  Bridge().Play();
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  TellState("true,0");
  EXPECT_TRUE(players.playing);
  RunFrames(21);
  EXPECT_FALSE(players.playing);
}

TEST_F(PlaybackTest, APlayerThatCannotBeMadeIsReportedAndNothingPlays) {
  players.failure = "no decoder";
  Watch(1);
  RunFrames();
  EXPECT_THAT(Reported("appError", "error"), ElementsAre("videoPlayback"));
  EXPECT_THAT(Reported("appError", "detail"),
              ElementsAre("Failed to start JuxPlayer with message no decoder"));
  EXPECT_THAT(players.calls, IsEmpty());
}

TEST_F(PlaybackTest, APlayersErrorIsToldAndAnEncodedAnswerInWordsOfItsOwn) {
  const std::pair<const char*, const char*> cases[] = {
      {"the film is damaged",
       "Check your connection and try again. If you have downloaded the film, delete it and "
       "download it again."},
      {"ENCODED_ANSWER: http://films.example/1.mp4 cannot be streamed: it came encoded",
       "The server sends the film compressed, which the app cannot play. Ask whoever publishes the "
       "catalogue to serve it uncompressed."},
  };
  StartAtHome();
  for (const auto& [reason, sentence] : cases) {
    WatchAgain(1);
    Bridge().OnMessage("onPlayerErrorMessage", reason);
    RunSeconds(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"This film cannot be played", sentence})) << reason;
    ClickText("OK");
    ASSERT_TRUE(RunUntilState(CONTENT_DETAIL)) << reason;
  }
}

TEST_F(PlaybackTest, TheLengthShownIsThePlayersAndNoneWhenTheFilmNeverLoaded) {
  const auto shown = [] {
    return Overlay().currentTimeTxt->GetText() + " / " + Overlay().durationTxt->GetText();
  };
  VideoPlayerController::Duration = 100;  // the last film's
  players.failure = "no such file";
  Watch(1);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  EXPECT_EQ(shown(), " / ");

  players.failure.clear();
  players.duration = 3'725'000;
  players.position = 59'900;
  WatchAgain(1);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  EXPECT_EQ(shown(), "00:00:59 / 01:02:05");
}

TEST_F(PlaybackTest, ErrorsThatTheSceneRaisesShowTheirDialogAndTheVideoOneLeaves) {
  Watch(1);
  AndroidVideoPlayer& player = *AndroidVideoPlayer::instance;
  player.OnVideoBuffering();
  EXPECT_TRUE(Overlay().bufferingCanvas->Enabled());
  player.OnVideoBufferingCompleted();
  EXPECT_FALSE(Overlay().bufferingCanvas->Enabled());

  AndroidVideoPlayer::onError(std::runtime_error("surface lost"));
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::InternalError);
  EXPECT_EQ(log.Count("surface lost"), 1);
  ErrorSystem::HideErrorGUI();
  RunSeconds(1);

  player.OnVideoError({}, {}, ErrorType::VideoPlayerError);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::VideoPlayerError);
  ASSERT_TRUE(RunUntilState(HOME));
}

TEST_F(PlaybackTest, TheStartedStateShowsTheFilmAndMalformedStatesAreDropped) {
  Watch(1);
  const auto exposure = [] { return Sky::Get()->GetFloat("_Exposure"); };
  for (const char* text : {"", "true", "yes,2", "true,two", "true,2,1"}) TellState(text);
  EXPECT_FALSE(Overlay().isPrepared);
  EXPECT_EQ(exposure(), 0);

  TellState("false,2");
  EXPECT_TRUE(Overlay().isPrepared) << "taps may open the pause panel now";
  EXPECT_EQ(exposure(), 0);
  TellState("true,2");
  EXPECT_EQ(exposure(), 1);
}

TEST_F(PlaybackTest, ProgressIsReportedByTenthsAndTheExitWithWhereTheFilmWas) {
  Watch(1);
  players.duration = 100'000;
  for (const int seconds : {9, 14, 21, 60, 35, 99, 100}) {
    players.position = seconds * 1000;
    RunSeconds(5.1);
  }
  EXPECT_THAT(Reported("contentPercentPlayed", "percentPlayed"),
              ElementsAre("10", "20", "60", "90"))
      << "the whole film is reported by its end alone";

  players.position = 42'900;
  Press(ControllerButton::App);
  ASSERT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
  EXPECT_THAT(Reported("contentExit", "contentTimecode"), ElementsAre("42900"));
  EXPECT_THAT(Reported("contentFurthestWatched", "percentWatched"), ElementsAre("42"));
  EXPECT_THAT(Reported("contentStart", "contentStrId"), ElementsAre("film-1"));
}

TEST_F(PlaybackTest, BackJustAfterAResumeIsTakenForASlip) {
  Watch(1);
  Overlay().OnRequestShowPausedUI();
  ASSERT_TRUE(RunUntil([] { return Overlay().pausedState == Paused; }));
  Overlay().OnRequestHidePausedUI();
  const long pauses = players.Count("pause");

  RunSeconds(0.4);
  Overlay().OnBackPressed();
  RunSeconds(1.5);
  EXPECT_EQ(CurrentState(), VIDEO_PLAYBACK);
  EXPECT_EQ(players.Count("pause"), pauses) << "the film must not stop without a panel";

  Overlay().OnBackPressed();
  EXPECT_EQ(players.Count("pause"), pauses + 1);
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
}

TEST_F(PlaybackTest, TheEndOfAFilmIsNotTakenForASlip) {
  Watch(1);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  Overlay().OnRequestHidePausedUI();
  RunSeconds(0.2);
  TellState("true,6");
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
}

TEST_F(PlaybackTest, AFilmThatEndsWhileTheSceneFadesInLeavesOnceTheFadeIsOver) {
  StartAtHome();
  VideoPlayerController::InitVideo(1, false);
  TransitionController::GoTo(Levels::VideoPlayer);
  ASSERT_TRUE(RunUntil([] { return CurrentState() == VIDEO_PLAYBACK; }));
  ASSERT_TRUE(CameraFadeController::OfMainCamera()->isFading);
  TellState("true,6");
  EXPECT_TRUE(RunUntil([] { return CurrentState() == HOME; }));
}

TEST_F(PlaybackTest, AnExitCutShortByAnotherSceneDoesNotHoldUpTheNextFilmsExit) {
  Watch(1);
  Press(ControllerButton::App);
  TransitionController::GoTo(Levels::Home);
  ASSERT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
  WatchAgain(1);
  Press(ControllerButton::App);
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
}

class ResumeTest : public PlaybackTest {
 protected:
  /// Pauses, resumes, and runs on to 0.4 s after the resume.
  void PauseAndResume() {
    Watch(1);
    Overlay().HandleTap(false);
    ASSERT_TRUE(RunUntilPaused());
    Overlay().OnRequestHidePausedUI();
    RunSeconds(0.4);
  }
};

TEST_F(ResumeTest, APauseInTheSecondAfterAResumeWaitsForIt) {
  PauseAndResume();
  const long pauses = players.Count("pause");
  Overlay().HandleTap(false);
  RunSeconds(0.5);
  EXPECT_EQ(players.Count("pause"), pauses);
  EXPECT_EQ(CurrentState(), VIDEO_PLAYBACK);
  ASSERT_TRUE(RunUntilPaused());
  EXPECT_GT(players.Count("pause"), pauses);
  EXPECT_EQ(CurrentState(), VIDEO_PAUSED);
}

TEST_F(ResumeTest, ADialogPausesAtOnceAndTheFilmThatTheResumesEchoStartsIsPausedAgain) {
  PauseAndResume();
  ErrorSystem::ReportError(ErrorType::InternalError);
  EXPECT_FALSE(players.playing);
  const long starts = players.Count("start");
  ASSERT_TRUE(RunUntil([&] { return players.Count("start") > starts; }));
  RunFrames(21);
  EXPECT_FALSE(players.playing) << "no film runs on under the panel";
  EXPECT_EQ(Overlay().pausedState, Paused);
}

TEST_F(PlaybackTest, BufferingShownAgainRightAfterItWasHiddenStaysInSight) {
  Watch(1);
  for (const bool paused : {false, true}) {
    if (paused) {
      Overlay().HandleTap(false);
      ASSERT_TRUE(RunUntilPaused());
    }
    Overlay().EnableDisableBuffering(true, false);
    RunSeconds(0.5);
    Overlay().EnableDisableBuffering(false, false);
    RunFrames();
    Overlay().EnableDisableBuffering(true, false);
    RunSeconds(0.5);
    const RawImage& image = paused ? *Overlay().miniBufferingImage : *Overlay().bigBufferingImage;
    EXPECT_TRUE(image.Owner().ActiveSelf()) << paused;
    EXPECT_EQ(image.color.a, 1) << paused;
  }
}

TEST_F(PlaybackTest, ADragAlongTheSeekBarsMarginSeeksAndHoldsThePlayButtonStill) {
  players.duration = 100000;
  Watch(1);
  TellState("true,2");
  Overlay().OnRequestShowPausedUI();
  ASSERT_TRUE(RunUntil([] { return Overlay().pausedState == Paused; }));
  // Along the margin's upper edge, clear of the bar itself.
  const auto corners = RectTransform::Of(*Scenes::FindObject("margin")).WorldCorners();
  const auto along = [&](float x) {
    return glm::mix(glm::mix(corners[0], corners[1], 0.9f), glm::mix(corners[3], corners[2], 0.9f),
                    x);
  };
  const auto& seek = Scenes::FindObject("seek")->Require<ScrollBarSelectHandler>();

  PointAt(along(0.2f));
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  for (float x = 0.25f; x < 0.8f; x += 0.05f) PointAt(along(x));
  EXPECT_TRUE(seek.isDragging && seek.playButton->blockSelections);
  Input::Next().buttons.erase(ControllerButton::Click);
  RunFrames();
  EXPECT_FALSE(seek.isDragging || seek.playButton->blockSelections);
  // The film follows once the hand has rested for a moment.
  RunSeconds(0.5);
  EXPECT_NEAR(players.position, 80000, 8000);

  // A drag that ends off the bar unlocks both buttons, and the bar loses the hover whose exit came
  // while it was locked: the slider is deselected once the hand lets go elsewhere.
  auto& bar = seek.Owner().Require<CanvasBasedButtonHandler>();
  PointAt(along(0.5f));
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  PointAt(along(0.55f));
  PointAt(along(0.55f) + Vector3(0, 0.5f, 0));
  ASSERT_TRUE(seek.isDragging && bar.isSelected);
  Input::Next().buttons.erase(ControllerButton::Click);
  RunFrames();
  EXPECT_FALSE(seek.isDragging || bar.blockSelections || seek.playButton->blockSelections);
  EXPECT_FALSE(bar.isSelected);
}

TEST_F(PlaybackTest, AStreamedFilmThatChangesSizeIsReportedOnceForEachSize) {
  Watch(1);
  const auto tellSize = [](const char* size) {
    Bridge().OnMessage("onPlayerVideoSizeChangedMessage", size);
  };
  for (const char* size : {"1920,1080,5000000", "1920,1080,5000000", "wide,1080,1", "1,2"}) {
    tellSize(size);
  }
  RunFrames(2);
  tellSize("1920,1080,4000000");
  RunFrames(2);
  EXPECT_THAT(Reported("contentEvent", "resolution"), ElementsAre("1920x1080"));
  EXPECT_THAT(Reported("contentEvent", "bitrate"), ElementsAre("5000000"));
}

TEST_F(PlaybackTest, TheAppsPauseStopsTheFilmAndItsReturnStartsIt) {
  Watch(1);
  const long starts = players.Count("start");
  engine->SetPaused(true);
  EXPECT_EQ(players.calls.back(), "pause");
  engine->SetPaused(false);
  EXPECT_EQ(players.Count("start"), starts + 1);
  EXPECT_THAT(Reported("contentPause", "contentStrId"), IsEmpty()) << "the person paused nothing";

  // The return starts the film even under the pause panel, which soon pauses it again.
  Overlay().OnRequestShowPausedUI();
  ASSERT_TRUE(RunUntil([] { return Overlay().pausedState == Paused; }));
  engine->SetPaused(true);
  engine->SetPaused(false);
  ASSERT_EQ(players.calls.back(), "start");
  RunFrames(21);
  EXPECT_EQ(players.calls.back(), "pause");
}

TEST_F(PlaybackTest, ASwipeTurnsTheFilmAndARecentreTurnsItBack) {
  Watch(1);
  const auto rotation = [] { return Sky::Get()->GetFloat("_Rotation"); };
  EXPECT_EQ(rotation(), 90);
  Swipe({0.2f, 0.5f}, {0.7f, 0.5f});
  EXPECT_NEAR(Global::vrOffset.y, 45, 0.01);
  EXPECT_NEAR(rotation(), 45, 0.01);

  recentering.listener();
  RunFrames(2);
  EXPECT_NEAR(Global::vrOffset.y, 0, 0.01);
  EXPECT_NEAR(rotation(), 90, 0.01);
}

TEST_F(PlaybackTest, TheSoundIsToldWhereTheHeadPointsAgainstTheTurnedFilm) {
  catalogue.content.films.front().audio = "ambisonic";
  Watch(1);
  struct Case {
    Vector3 head;      ///< Pitch, yaw and roll in degrees.
    float filmYaw;     ///< How far a swipe has turned the film.
    Vector2 expected;  ///< Minus the yaw and the pitch, in radians; the roll is not sent.
  };
  const Case cases[] = {
      {{0, 90, 0}, 0, {-1.5707964f, 0}},
      {{0, 90, 0}, 90, {0, 0}},
      {{30, 0, 20}, 0, {0, 0.5235988f}},
      // Angles are read in [0, 360) and not wrapped after the film's yaw is taken off.
      {{-30, -90, 0}, 0, {-4.712389f, 5.7595863f}},
      {{0, 10, 0}, 40, {0.5235988f, 0}},
  };
  for (const Case& each : cases) {
    Input::Next().head = Euler(each.head.x, each.head.y, each.head.z);
    Global::vrOffset = {0, each.filmYaw, 0};
    RunFrames();
    ASSERT_FALSE(players.audioAngles.empty());
    EXPECT_NEAR(players.audioAngles.back().x, each.expected.x, 1e-4) << each.head.y;
    EXPECT_NEAR(players.audioAngles.back().y, each.expected.y, 1e-4) << each.head.x;
  }
}

TEST_F(PlaybackTest, AStereoFilmIsNeverToldWhereTheHeadPoints) {
  Watch(1);
  Input::Next().head = Euler(0, 90, 0);
  RunFrames(3);
  EXPECT_THAT(players.audioAngles, IsEmpty());
}

// Film 1 is 100 s long, and film 2 follows it.
class OfferTest : public PlaybackTest {
 protected:
  void WatchWithCreditsAt(double seconds) {
    catalogue.content.films[0].json += fmt::format(R"(, "credit_start_time": {})", seconds);
    catalogue.content.films[1].json += R"(, "ext": {"stream_available": true})";
    VideoPlayerController::category = 1;
    Watch(1);
    players.duration = 100'000;
    At(1);
  }

  /// Puts the film there, and runs the frames that the offer takes to answer.
  void At(double seconds) {
    players.position = static_cast<int>(seconds * 1000);
    RunFrames(3);
  }

  static bool Offered() { return VideoSceneController::instance->IsAutoQueueActive(); }
  static bool Launched() { return VideoPlayerController::contentId == 2; }
};

TEST_F(OfferTest, LongCreditsOfferTheNextFilmForTwelveSecondsFromWhereTheyWereEntered) {
  WatchWithCreditsAt(40);
  At(39);
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(catalogue.downloads.paused);
  At(41);
  EXPECT_TRUE(Offered());
  EXPECT_THAT(catalogue.content.prepared, ElementsAre(2)) << "its sound may come in time";
  EXPECT_FALSE(catalogue.downloads.paused);
  At(30);
  EXPECT_FALSE(Offered());
  At(45);
  EXPECT_TRUE(Offered());
  EXPECT_THAT(Reported("contentEvent", "eventName"),
              ElementsAre("autoQueueUIStarted", "autoQueueUIStarted"));

  At(56.9);
  EXPECT_FALSE(Launched());
  At(57.2);
  EXPECT_TRUE(Launched());
  EXPECT_TRUE(VideoSceneController::isAutoPlay);
  EXPECT_EQ(VideoSceneController::previousID, 1);

  ASSERT_TRUE(RunUntil([this] { return Reported("contentStart", "contentId").size() == 2; }));
  EXPECT_THAT(Reported("contentExit", "contentTimecode"), IsEmpty()) << "film 1 was not left";
  EXPECT_THAT(Reported("contentStart", "isAutoPlay"), ElementsAre("False", "True"));
  EXPECT_THAT(Reported("contentStart", "previousContentStrId"), ElementsAre("", "film-1"));
  EXPECT_THAT(Reported("contentStart", "autoPlayType"), ElementsAre("", "Category"));
}

TEST_F(OfferTest, TheCreditTimesWaitUntilTheFilmsLengthIsKnown) {
  catalogue.content.films[0].json += R"(, "credit_start_time": 40)";
  catalogue.content.films[1].json += R"(, "ext": {"stream_available": true})";
  VideoPlayerController::category = 1;
  Watch(1);
  At(1);
  At(5);
  EXPECT_FALSE(Offered());
  players.duration = 100'000;
  At(6);
  At(39);
  EXPECT_FALSE(Offered());
  At(41);
  EXPECT_TRUE(Offered());
}

TEST_F(OfferTest, AnOfferThatClosesWhileItsTilesFadeInTakesThemAlong) {
  WatchWithCreditsAt(40);
  At(41);
  ASSERT_TRUE(Offered());
  At(30);
  RunSeconds(2);
  EXPECT_FALSE(FindLabel("Film 2"));
}

TEST_F(OfferTest, BackWhileTheOfferShowsCancelsItAndLeavesTheFilm) {
  WatchWithCreditsAt(40);
  At(41);
  ASSERT_TRUE(Offered());
  Press(ControllerButton::App);
  EXPECT_THAT(Reported("contentCanceled", "contentStrId"), ElementsAre("film-2"));
  EXPECT_THAT(Reported("contentCanceled", "previousContentStrId"), ElementsAre("film-1"));
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
  EXPECT_FALSE(Launched());
}

TEST_F(OfferTest, AClickOnAnOfferedFilmIsReportedOnceAndLaunchesIt) {
  WatchWithCreditsAt(40);
  At(41);
  ClickText("Film 2");
  RunFrames(3);
  EXPECT_TRUE(Launched());
  EXPECT_THAT(Reported("contentEvent", "eventName"),
              ElementsAre("autoQueueUIStarted", "autoQueueUIVideoClicked"));
}

TEST_F(OfferTest, AChoiceDuringTheLaunchOfAnotherLeavesItsPreparationAlone) {
  catalogue.content.films.push_back(
      {3, "Film 3", R"("str_id": "film-3", "ext": {"stream_available": true})"});
  WatchWithCreditsAt(40);
  At(41);
  ClickText("Film 2");
  ASSERT_TRUE(Launched());
  catalogue.downloads.queue = {2};
  ClickText("Film 3");
  RunFrames(3);
  EXPECT_THAT(catalogue.downloads.queue, ElementsAre(2));
  EXPECT_THAT(Reported("contentEvent", "contentStrId"), Not(Contains("film-3")));
}

TEST_F(OfferTest, AChoiceWhileTheScreenFadesIsReportedAndCancelsTheFirstFilmsDownload) {
  catalogue.content.films.push_back(
      {3, "Film 3", R"("str_id": "film-3", "ext": {"stream_available": true})"});
  WatchWithCreditsAt(40);
  At(41);
  catalogue.downloads.queue = {2};
  CameraFadeController::OfMainCamera()->FadeOut(1);
  ClickText("Film 3");
  RunFrames(3);
  EXPECT_THAT(catalogue.downloads.queue, IsEmpty()) << "film 2 need not be made ready";
  EXPECT_THAT(Reported("contentEvent", "contentStrId"), Contains("film-3"));
  EXPECT_EQ(VideoPlayerController::contentId, 1) << "no launch while the screen fades";
}

TEST_F(OfferTest, BackDuringTheFadeToTheNextFilmChangesNothing) {
  WatchWithCreditsAt(40);
  At(41);
  At(53.5);
  ASSERT_TRUE(Launched());
  Press(ControllerButton::App);
  ASSERT_TRUE(RunUntil([this] { return Reported("contentStart", "contentId").size() == 2; }));
  EXPECT_THAT(Reported("contentExit", "contentTimecode"), IsEmpty());
  EXPECT_THAT(Reported("contentCanceled", "contentStrId"), IsEmpty());
  EXPECT_THAT(Reported("contentStart", "previousContentStrId"), ElementsAre("", "film-1"));
}

TEST_F(OfferTest, AFilmWithoutCreditsThatEndsUnderThePausePanelIsOfferedOnceThePanelCloses) {
  WatchWithCreditsAt(99.5);
  At(99.8);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  TellState("true,6");
  RunSeconds(2);
  EXPECT_FALSE(Offered());
  Overlay().OnRequestHidePausedUI();
  RunSeconds(1);
  EXPECT_TRUE(Offered());
  RunSeconds(13);
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, AFilmWithCreditsThatEndsUnderThePausePanelPlaysTheNextAtOnce) {
  WatchWithCreditsAt(40);
  At(30);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  TellState("true,6");
  RunFrames();
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, ShortCreditsCountDownToTheEndOfTheFilmWhichPlaysTheNext) {
  WatchWithCreditsAt(92);
  At(93);
  EXPECT_TRUE(Offered());
  At(99.9);
  EXPECT_FALSE(Launched());
  TellState("true,6");
  RunFrames(3);
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, CreditsInTheLastSecondAreTakenForNoneAndTheOfferFollowsTheEnd) {
  WatchWithCreditsAt(99.5);
  At(99.8);
  EXPECT_FALSE(Offered());
  TellState("true,6");
  RunFrames(3);
  EXPECT_TRUE(Offered());
  RunSeconds(11);
  EXPECT_FALSE(Launched());
  RunSeconds(1.5);
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, CreditsBeforeTheStartAreTakenForNone) {
  WatchWithCreditsAt(-5);
  At(2);
  EXPECT_FALSE(Offered());
  At(20);
  EXPECT_FALSE(Launched());
  TellState("true,6");
  RunFrames(3);
  EXPECT_TRUE(Offered());
}

// Films 1 and 2 can be streamed; 3 is being downloaded and 4 waits in the queue; 5 has an update
// coming; 6 says nothing of streaming; 7 cannot be streamed, but 8 is on the device; 9 is missing.
class NextFilmTest : public PlaybackTest {
 protected:
  NextFilmTest() {
    catalogue.content.films.clear();
    catalogue.content.AddFilms(8);
    for (FakeFilm& film : catalogue.content.films) {
      if (film.id == 6) continue;
      film.json += fmt::format(R"(, "ext": {{"stream_available": {}}})", film.id < 7);
    }
    catalogue.downloads.queue = {3, 4};
    catalogue.downloads.states[5] = DownloadPlugin::ContentState::DOWNLOADED_WITH_UPDATE;
    catalogue.downloads.states[8] = DownloadPlugin::ContentState::DOWNLOADED;
  }
};

TEST_F(NextFilmTest, IsTheFirstPlayableOneAfterTheCurrent) {
  StartAtHome();
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(VideoSceneController::GetNextVideoId(2, all), 8);
  EXPECT_EQ(VideoSceneController::GetNextVideoId(8, all), -1) << "the walk never turns back";
  EXPECT_EQ(VideoSceneController::GetNextVideoId(3, {1, 2, 3, 4, 5, 6, 7}), -1);
  EXPECT_EQ(VideoSceneController::GetNextVideoId(42, {3, 2, 1}), 2) << "from the head";
  EXPECT_THAT(VideoSceneController::GetNextVideosFromCategory(1, all, 3), ElementsAre(2, 8));
  EXPECT_THAT(VideoSceneController::GetNextVideosFromCategory(1, all, 1), ElementsAre(2));
}

}  // namespace
}  // namespace tolm
