/*
 * Runs the whole playback scene on scripted players and checks both directions of the traffic
 * between them. Commands to the player show up in its list of calls, while its events are fed to
 * the bridge as text messages, just as a real player's would arrive. The effects are read from the
 * overlay, the sky material, the current state and the events on the bus. Watch starts the app and
 * a film; WatchAgain starts a film in an app that already runs, so it must come second.
 */
#include "player/PlaybackTest.h"

#include "platform/engine/scene/Scenes.h"
#include "player/overlay/ScrollBarSelectHandler.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/helpers/Global.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StateController::eState;
using enum CanvasBasedVideoPlaybackUI::VideoUIPausedState;

TEST_F(PlaybackTest, APlayAskedForWhileBufferingWaitsForTheNextReadyState) {
  Watch(1);
  ASSERT_EQ(players.Count("start"), 1);
  TellState("true,8");
  EXPECT_TRUE(Overlay().bufferingCanvas->Enabled());
  // Neither call reaches the player while it buffers, and the two are kept as one waiting play, so
  // the next ready state adds a single start.
  Bridge().Play();
  Bridge().Play();
  EXPECT_EQ(players.Count("start"), 1);

  // The capitals are deliberate: the flag is read without regard to case.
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
  // The check under the panel does not come at once, so the film may play for some frames before
  // it is paused again.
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
  // The factory throws before it notes anything, so even the "create" entry is absent.
  EXPECT_THAT(players.calls, IsEmpty());
}

TEST_F(PlaybackTest, APlayersErrorIsToldAndAnEncodedAnswerInWordsOfItsOwn) {
  // The words of its own stay with their dialog, and the next error has the usual ones.
  const std::pair<const char*, const char*> cases[] = {
      {"ENCODED_ANSWER: http://films.example/1.mp4 cannot be streamed: it came encoded",
       "The server sends the film compressed, which the app cannot play. Ask whoever publishes the "
       "catalogue to serve it uncompressed."},
      {"the film is damaged",
       "Check your connection and try again. If you have downloaded the film, delete it and "
       "download it again."},
  };
  StartAtHome();
  for (const auto& [reason, sentence] : cases) {
    // Each dialog ends on the details page of the running app, so the next round only needs
    // another film started, not another app.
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
  // Neither the static length left over from another film nor a zero may appear when no player was
  // made: both texts stay empty.
  EXPECT_EQ(shown(), " / ");

  players.failure.clear();
  players.duration = 3'725'000;
  players.position = 59'900;
  WatchAgain(1);
  Overlay().HandleTap(false);
  ASSERT_TRUE(RunUntilPaused());
  // 3,725,000 ms are 1 hour, 2 minutes and 5 seconds. The position of 59,900 ms is cut to 59
  // seconds, not rounded up to a minute.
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
  // The first dialog is put away and given a second to go, so that the next error type can only
  // come from the next error.
  ErrorSystem::HideErrorGUI();
  RunSeconds(1);

  player.OnVideoError({}, {}, ErrorType::VideoPlayerError);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::VideoPlayerError);
  ASSERT_TRUE(RunUntilState(HOME));
}

TEST_F(PlaybackTest, TheStartedStateShowsTheFilmAndMalformedStatesAreDropped) {
  Watch(1);
  const auto exposure = [] { return Sky::Get()->GetFloat("_Exposure"); };
  // A state must be exactly two fields, true or false and then a number. Each of these breaks that
  // in its own way, and none may mark the film as prepared.
  for (const char* text : {"", "true", "yes,2", "true,two", "true,2,1"}) TellState(text);
  EXPECT_FALSE(Overlay().isPrepared);
  EXPECT_EQ(exposure(), 0);

  // The number alone marks the film as prepared, but the sky is lit only when the flag is true as
  // well.
  TellState("false,2");
  EXPECT_TRUE(Overlay().isPrepared) << "taps may open the pause panel now";
  EXPECT_EQ(exposure(), 0);
  TellState("true,2");
  EXPECT_EQ(exposure(), 1);
}

TEST_F(PlaybackTest, ProgressIsReportedByTenthsAndTheExitWithWhereTheFilmWas) {
  Watch(1);
  players.duration = 100'000;
  // Each position is held for 5.1 seconds so that the periodic check sees it. 9 is below the first
  // tenth, 14 gives 10, 21 gives 20, and 60 gives 60 without making up for the tenths skipped. 35
  // lies behind what was reported, 99 gives 90, and 100 adds nothing.
  for (const int seconds : {9, 14, 21, 60, 35, 99, 100}) {
    players.position = seconds * 1000;
    RunSeconds(5.1);
  }
  EXPECT_THAT(Reported("contentPercentPlayed", "percentPlayed"),
              ElementsAre("10", "20", "60", "90"))
      << "the whole film is reported by its end alone";

  // Both exit reports use the position at the exit: 42,900 ms as it is, and 42.9 percent of the
  // length cut to 42, although the film had been at 100.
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
  // Counted after the resume, so that any further pause must come from the Back presses below.
  const long pauses = players.Count("pause");

  // At 0.4 seconds after the resume the press is ignored completely. By the second press nearly
  // two seconds have passed, and it pauses the film and leaves.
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
  // This is inside the time in which a Back press would be ignored. The end of the film must get
  // through all the same, or the viewer would be left in a finished film.
  RunSeconds(0.2);
  TellState("true,6");
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
}

TEST_F(PlaybackTest, AFilmThatEndsWhileTheSceneFadesInLeavesOnceTheFadeIsOver) {
  StartAtHome();
  // Watch would wait until the fade is over, so the film is started by hand here. With no details
  // page asked for, the way out leads to the home screen.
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
  // Another transition takes over while the exit is still under way, so the exit never finishes by
  // itself. Anything it left marked as in progress would make the next film ignore Back.
  TransitionController::GoTo(Levels::Home);
  ASSERT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
  WatchAgain(1);
  Press(ControllerButton::App);
  EXPECT_TRUE(RunUntil([] { return CurrentState() == CONTENT_DETAIL; }));
}

TEST_F(PlaybackTest, BufferingShownAgainRightAfterItWasHiddenStaysInSight) {
  Watch(1);
  // The overlay has two buffering images, a big one over the film and a small one for the pause
  // panel, so both are tried.
  for (const bool paused : {false, true}) {
    if (paused) {
      Overlay().HandleTap(false);
      ASSERT_TRUE(RunUntilPaused());
    }
    Overlay().EnableDisableBuffering(true, false);
    RunSeconds(0.5);
    Overlay().EnableDisableBuffering(false, false);
    // Long enough for the hiding to begin but not to finish. If it went on after the second show,
    // it would leave the image faded or inactive.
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
  // Goes up nine tenths of the left and right edges and then from one to the other, so x runs from
  // 0 at the left end to 1 at the right.
  const auto along = [&](float x) {
    return glm::mix(glm::mix(corners[0], corners[1], 0.9f), glm::mix(corners[3], corners[2], 0.9f),
                    x);
  };
  const auto& seek = Scenes::FindObject("seek")->Require<ScrollBarSelectHandler>();

  // The pointer rests on the bar before the click, because a press selects what is already pointed
  // at.
  PointAt(along(0.2f));
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  for (float x = 0.25f; x < 0.8f; x += 0.05f) PointAt(along(x));
  // While the drag lasts, the play button is locked, so a pointer that strays over it cannot
  // select it.
  EXPECT_TRUE(seek.isDragging && seek.playButton->blockSelections);
  Input::Next().buttons.erase(ControllerButton::Click);
  RunFrames();
  EXPECT_FALSE(seek.isDragging || seek.playButton->blockSelections);
  // The film follows once the hand has rested for a moment.
  RunSeconds(0.5);
  // The length is 100,000 ms, so x = 0.8 means 80,000. Float rounding decides whether the loop's
  // last step is 0.75 or 0.8, and the tolerance covers both.
  EXPECT_NEAR(players.position, 80000, 8000);

  // A drag that ends off the bar unlocks both buttons, and the bar loses the hover whose exit came
  // while it was locked: the slider is deselected once the hand lets go elsewhere.
  auto& bar = seek.Owner().Require<CanvasBasedButtonHandler>();
  PointAt(along(0.5f));
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  PointAt(along(0.55f));
  // Leaves the bar upwards with the button still held. The bar is locked, so it stays selected
  // until the release.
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
  // Width, height and bitrate are expected. The repeated size and the two malformed messages must
  // add no report.
  for (const char* size : {"1920,1080,5000000", "1920,1080,5000000", "wide,1080,1", "1,2"}) {
    tellSize(size);
  }
  RunFrames(2);
  // Comes after the first report has gone out. The bitrate differs but the size does not, so it is
  // not reported.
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
  // The reported pause is kept for the viewer's own; one caused by the app going away only reaches
  // the player.
  EXPECT_THAT(Reported("contentPause", "contentStrId"), IsEmpty()) << "the person paused nothing";

  // The return starts the film even under the pause panel, which soon pauses it again.
  Overlay().OnRequestShowPausedUI();
  ASSERT_TRUE(RunUntil([] { return Overlay().pausedState == Paused; }));
  engine->SetPaused(true);
  engine->SetPaused(false);
  ASSERT_EQ(players.calls.back(), "start");
  // The app's return starts the film without asking about the panel, and the panel's recurring
  // check then stops it within these frames.
  RunFrames(21);
  EXPECT_EQ(players.calls.back(), "pause");
}

TEST_F(PlaybackTest, ASwipeTurnsTheFilmAndARecentreTurnsItBack) {
  Watch(1);
  const auto rotation = [] { return Sky::Get()->GetFloat("_Rotation"); };
  EXPECT_EQ(rotation(), 90);
  // Half the width of the pad turns the film by 45 degrees, and the sky's rotation is 90 minus
  // that offset.
  Swipe({0.2f, 0.5f}, {0.7f, 0.5f});
  EXPECT_NEAR(Global::vrOffset.y, 45, 0.01);
  EXPECT_NEAR(rotation(), 45, 0.01);

  recentering.listener();
  RunFrames(2);
  EXPECT_NEAR(Global::vrOffset.y, 0, 0.01);
  EXPECT_NEAR(rotation(), 90, 0.01);
}

TEST_F(PlaybackTest, TheSoundIsToldWhereTheHeadPointsAgainstTheTurnedFilm) {
  // Set before Watch, because the kind of sound decides whether the player is told the angles at
  // all.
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
    // Sets the turn directly instead of swiping. In the last case the head is at 10 and the film
    // at 40, so the yaw sent is -(10 - 40) = 30 degrees, or 0.5235988.
    Global::vrOffset = {0, each.filmYaw, 0};
    RunFrames();
    ASSERT_FALSE(players.audioAngles.empty());
    EXPECT_NEAR(players.audioAngles.back().x, each.expected.x, 1e-4) << each.head.y;
    EXPECT_NEAR(players.audioAngles.back().y, each.expected.y, 1e-4) << each.head.x;
  }
}

// The counterpart of the test above: the film keeps the catalogue's default sound, so turning the
// head must not lead to a single call.
TEST_F(PlaybackTest, AStereoFilmIsNeverToldWhereTheHeadPoints) {
  Watch(1);
  Input::Next().head = Euler(0, 90, 0);
  RunFrames(3);
  EXPECT_THAT(players.audioAngles, IsEmpty());
}

}  // namespace
}  // namespace tolm
