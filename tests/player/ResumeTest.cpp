/*
 * Pauses and resumes a film, then asks for another pause 0.4 s later, once by a tap and once by a
 * dialog. The counted player calls show when each request took effect.
 */
#include "player/PlaybackTest.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using enum StateController::eState;
using enum CanvasBasedVideoPlaybackUI::VideoUIPausedState;

class ResumeTest : public PlaybackTest {
 protected:
  /// Pauses, resumes, and runs on to 0.4 s after the resume.
  void PauseAndResume() {
    Watch(1);
    Overlay().HandleTap(false);
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(RunUntilPaused());
    Overlay().OnRequestHidePausedUI();
    RunSeconds(0.4);
  }
};

TEST_F(ResumeTest, APauseInTheSecondAfterAResumeWaitsForIt) {
  PauseAndResume();
  const long pauses = players.Count("pause");
  Overlay().HandleTap(false);
  // This ends 0.9 s after the resume, still inside the second.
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
  // Counted after the dialog's own pause, so that only a later start ends the wait.
  const long starts = players.Count("start");
  ASSERT_TRUE(RunUntil([&] { return players.Count("start") > starts; }));
  RunFrames(21);
  EXPECT_FALSE(players.playing) << "no film runs on under the panel";
  EXPECT_EQ(Overlay().pausedState, Paused);
}

}  // namespace
}  // namespace tolm
