/*
 * Moves the player's position by hand through a film and checks when the offer of the next one
 * opens, closes, is cancelled or turns into a launch. The credit time goes into the film's JSON
 * before Watch starts the app; after that At sets the position and TellState passes on the
 * player's own events. Results are read from static state of the controllers and from the events
 * recorded on the bus. During the credits the countdown follows the film's position, but after the
 * film's end it follows running time.
 */
#include "catalogue/loader/KavrinContentLoader.h"
#include "player/PlaybackTest.h"
#include "player/VideoSceneController.h"
#include "shell/effects/CameraFadeController.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum StateController::eState;

// Film 1 is 100 s long, and film 2 follows it.
class OfferTest : public PlaybackTest {
 protected:
  // Film 2 is made streamable because only a playable film can be offered. The length is set after
  // Watch, so the closing At(1) gives the scene frames in which to see it before a test moves into
  // the credits.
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
  // The id changes as soon as a launch begins, well before the next film reports its contentStart.
  static bool Launched() { return VideoPlayerController::contentId == 2; }
};

TEST_F(OfferTest, LongCreditsOfferTheNextFilmForTwelveSecondsFromWhereTheyWereEntered) {
  WatchWithCreditsAt(40);
  At(39);
  EXPECT_FALSE(Offered());
  // Downloads are held while the film plays and let go once the offer shows, so that film 2 can be
  // prepared during the countdown.
  EXPECT_TRUE(catalogue.downloads.paused);
  At(41);
  EXPECT_TRUE(Offered());
  EXPECT_THAT(catalogue.content.prepared, ElementsAre(2)) << "its sound may come in time";
  EXPECT_FALSE(catalogue.downloads.paused);
  // Going back before the credits closes the offer, and entering them again opens a new one with a
  // fresh countdown. That is why autoQueueUIStarted is expected twice.
  At(30);
  EXPECT_FALSE(Offered());
  At(45);
  EXPECT_TRUE(Offered());
  EXPECT_THAT(Reported("contentEvent", "eventName"),
              ElementsAre("autoQueueUIStarted", "autoQueueUIStarted"));

  // The countdown runs from the second entry: 45 + 12 = 57, so 56.9 is too early and 57.2 is late
  // enough. Counted from the first entry at 41, it would have launched at 53.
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

// WatchWithCreditsAt is not used here because it supplies the length straight away. The player
// first reports a length of 0, and the credits at 40 must still take effect when 100 seconds
// becomes known at a later position.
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
  // The offer closed only a few frames after it opened, so its tiles were still fading in. Two
  // seconds let any fade left running finish, and a tile that outlived the offer would then be
  // found.
  RunSeconds(2);
  EXPECT_FALSE(FindLabel("Film 2"));
}

TEST_F(OfferTest, BackWhileTheOfferShowsCancelsItAndLeavesTheFilm) {
  WatchWithCreditsAt(40);
  At(41);
  ASSERT_TRUE(Offered());
  // One press does both: it cancels the offer, reported with the offered film and the one being
  // watched, and leaves for the details page.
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

// Its tile asks the grid to drop it, and this grid has no home menu whose page it could close.
TEST_F(OfferTest, AnOfferedFilmThatLeavesTheCatalogueLeavesTheFilmPlaying) {
  WatchWithCreditsAt(40);
  At(41);
  ASSERT_TRUE(Offered());
  // The tile must exist before its film is removed, or there would be nothing to drop from the
  // grid.
  ASSERT_TRUE(RunUntil([] { return FindLabel("Film 2"); }));
  std::erase_if(catalogue.content.films, [](const FakeFilm& film) { return film.id == 2; });
  catalogue.content.Deliver();
  // The loader takes in the delivered catalogue over some frames, so the test waits until film 2
  // is really gone before it checks that playback goes on.
  ASSERT_TRUE(RunUntil([] { return !KavrinContentLoader::Instance->getContentForId(2); }));
  At(42);
  EXPECT_EQ(CurrentState(), VIDEO_PLAYBACK);
}

TEST_F(OfferTest, AChoiceDuringTheLaunchOfAnotherLeavesItsPreparationAlone) {
  catalogue.content.films.push_back(
      {3, "Film 3", R"("str_id": "film-3", "ext": {"stream_available": true})"});
  WatchWithCreditsAt(40);
  At(41);
  ClickText("Film 2");
  ASSERT_TRUE(Launched());
  // Film 2 is put in the queue by hand to stand for a preparation under way. If the second click
  // were handled, it would take film 2 out again and report film-3.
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
  // The fade is begun without a launch, so the click falls between the two cases: the choice still
  // counts, but no film may start.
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
  // The offer opened at 41 and ends at 53, so 53.5 launches film 2. Back is then pressed while the
  // screen is still on its way to it.
  At(53.5);
  ASSERT_TRUE(Launched());
  Press(ControllerButton::App);
  ASSERT_TRUE(RunUntil([this] { return Reported("contentStart", "contentId").size() == 2; }));
  EXPECT_THAT(Reported("contentExit", "contentTimecode"), IsEmpty());
  EXPECT_THAT(Reported("contentCanceled", "contentStrId"), IsEmpty());
  EXPECT_THAT(Reported("contentStart", "previousContentStrId"), ElementsAre("", "film-1"));
}

TEST_F(OfferTest, AFilmWithoutCreditsThatEndsUnderThePausePanelIsOfferedOnceThePanelCloses) {
  // Credits at 99.5 leave half a second, which counts as having none, so the offer waits for the
  // film's end.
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
  // With the second already run, this makes 14 seconds since the panel closed, enough for the
  // whole countdown of 12.
  RunSeconds(13);
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, AFilmWithCreditsThatEndsUnderThePausePanelPlaysTheNextAtOnce) {
  WatchWithCreditsAt(40);
  // Position 30 lies before the credits, so no offer has been shown when the film ends. The launch
  // needs neither a countdown nor the closing of the panel.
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
  // Only 8 seconds remain after 92, less than the usual 12, so the position alone does not launch
  // the next film, even at 99.9. The player's end state does.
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
  // The position no longer moves after the end, so these seconds are running time: 11 are too few,
  // and 12.5 are past the 12 of the countdown.
  RunSeconds(11);
  EXPECT_FALSE(Launched());
  RunSeconds(1.5);
  EXPECT_TRUE(Launched());
}

TEST_F(OfferTest, CreditsBeforeTheStartAreTakenForNone) {
  WatchWithCreditsAt(-5);
  At(2);
  EXPECT_FALSE(Offered());
  // Twelve seconds counted from -5 would be over at 7, and counted from 2 they would be over at
  // 14. Position 20 is past both, so a countdown started by mistake would show.
  At(20);
  EXPECT_FALSE(Launched());
  TellState("true,6");
  RunFrames(3);
  EXPECT_TRUE(Offered());
}

}  // namespace
}  // namespace tolm
