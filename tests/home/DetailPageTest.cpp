/*
 * Checks what a film's detail page says and does while downloads, network and catalogue change
 * beneath it. A page is opened through the home scene, read as the list of texts on screen and
 * worked by clicking those texts. The fakes are prepared before the step that depends on them, and
 * Complete(), Fail() and Deliver() bring later events. Frames or seconds are run after such an
 * event before the screen is read, to give the page time to follow.
 */
#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeTest.h"
#include "platform/engine/core/Service.h"
#include "player/VideoPlayerController.h"
#include "shell/text/LanguageManager.h"
#include "support/RecordingBugsnag.h"

namespace tolm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class DetailPageTest : public HomeTest {
 protected:
  // Film 3 is downloaded from the start, so its page offers Play and Delete where film 2's offers
  // Stream and Download.
  DetailPageTest() { downloads.states[3] = DownloadPlugin::ContentState::DOWNLOADED; }

  /// What the film's page says once it has opened.
  std::vector<std::string> PageOf(int film) {
    OpenPage(film);
    return Texts();
  }

  FakeDownloads& downloads = catalogue.downloads;
};

TEST_F(DetailPageTest, TheQueueLineTellsTheFilmsPlaceAndHowItWillTravel) {
  // Film 1 stands second of two, hence "2 of 2" in each case below.
  downloads.queue = {3, 1};
  struct Case {
    bool wifi;
    bool wifiOnly;
    std::string travel;
  };
  const Case cases[] = {
      {true, false, "Over Wi-Fi"},
      {true, true, "Over Wi-Fi"},
      {false, false, "Over mobile data"},
      {false, true, "Waiting for Wi-Fi"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.travel);
    catalogue.network.wifi = test.wifi;
    // The field is set first, so that a listener which reads it on the change finds the new value.
    catalogue.network.Change(true);
    downloads.wifiOnly = test.wifiOnly;
    EXPECT_THAT(PageOf(1),
                IsSupersetOf(std::vector<std::string>{"Downloading 2 of 2", test.travel}));
    // Closing the page makes the next case open it afresh under its own settings.
    ClosePage();
  }

  // A film that is not queued says nothing of the queue or the network.
  const std::vector<std::string> shown = PageOf(2);
  EXPECT_THAT(shown, Contains("Stream"));
  EXPECT_THAT(shown, Not(Contains("Over Wi-Fi")));
  EXPECT_THAT(shown, Not(Contains(testing::StartsWith("Downloading"))));
}

// Only a text that cannot be formatted falls back to bare numbers, and the reporter hears why.
TEST_F(DetailPageTest, AQueueTextThatCannotBeFormattedIsReportedAndGivesTheBareNumbers) {
  // The recorder has to be in place before a page is opened, or the report would go elsewhere.
  const RecordingBugsnag& reporter = Provide<Bugsnag, RecordingBugsnag>();
  downloads.queue = {3, 1};
  // A reference into the live table, so each text assigned through it is what the next opened page
  // reads.
  std::optional<std::string>& format =
      LanguageManager::lang_dict->at("DOWNLOADING_QUEUE_SIZE").DEFAULT;
  // Place and length are both 2 here. A text without placeholders is valid and stands as it is,
  // while {2} asks for an argument that is not given, so the page falls back to "2/2".
  const std::pair<std::string, std::string> cases[] = {
      {"{1} to go, this is number {0}", "2 to go, this is number 2"},
      {"Waiting its turn", "Waiting its turn"},
      {"Downloading {0} of {2}", "2/2"},
  };
  for (const auto& [text, shown] : cases) {
    format = text;
    EXPECT_THAT(PageOf(1), Contains(shown)) << text;
    ClosePage();
  }
  std::vector<std::string> reports;
  std::ranges::copy_if(reporter.calls, std::back_inserter(reports),
                       [](const std::string& call) { return call.starts_with("notify"); });
  // Each() also holds for an empty list, so this line is what proves that a report was made.
  // Each() in turn proves that the two valid texts caused none.
  ASSERT_THAT(reports, Not(IsEmpty()));
  EXPECT_THAT(reports, Each(AllOf(StartsWith("notify std::invalid_argument: Downloading {0} of {2} "
                                             "does not contain {0} and {1} for formatting!, from "
                                             "fmt::"),
                                  EndsWith("format_error: argument not found"))));
}

TEST_F(DetailPageTest, TheQueueLineMovesUpWhenAnotherFilmIsDone) {
  downloads.queue = {2, 3, 1};
  EXPECT_THAT(PageOf(1), Contains("Downloading 3 of 3"));
  // The queue shrinks from {2, 3, 1} to {3, 1}, which makes film 1 second of two.
  downloads.Complete(2);
  RunFrames(2);
  EXPECT_THAT(Texts(), Contains("Downloading 2 of 2"));
}

TEST_F(DetailPageTest, ADownloadThatFailsBeforeItIsQueuedLeavesTheButtonsAsTheyWere) {
  downloads.refused = {2};
  EXPECT_THAT(PageOf(2), Contains("Download"));
  ClickText("Download");
  RunFrames(2);
  EXPECT_THAT(Texts(), IsSupersetOf(std::vector<std::string>{"Stream", "Download"}));
}

TEST_F(DetailPageTest, AStreamBeingPreparedCanBeCancelledAndThenLaunchesNothing) {
  // A film listed here has no sound yet, so Stream has to wait for it instead of launching at
  // once.
  downloads.lackingSound = {1};
  EXPECT_THAT(PageOf(1), Contains("Stream"));
  ClickText("Stream");
  RunFrames(2);
  EXPECT_THAT(Texts(), Contains("Preparing the stream…"));
  EXPECT_THAT(catalogue.content.prepared, Contains(1));

  ClickText("Cancel");
  RunFrames(2);
  EXPECT_THAT(Texts(), Contains("Stream"));
  // The download completes only after the cancel, and the time that follows would let a wait that
  // was still running launch the player.
  downloads.Complete(1);
  RunSeconds(1.5);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
}

// Under another download's dialog the grid cannot close the page when the film's tile asks it
// to, so the page loses the film's record first and is closed only afterwards.
TEST_F(DetailPageTest, AStreamBeingPreparedForAFilmThatLeavesTheCatalogueIsCalledOffWithItsPage) {
  downloads.lackingSound = {1};
  EXPECT_THAT(PageOf(1), Contains("Stream"));
  ClickText("Stream");
  // Film 2's failure puts a dialog over film 1's page. The two asserts make sure that the dialog
  // is up and that film 1 is still queued before the catalogue changes.
  downloads.Add(2);
  downloads.Fail(2, "HTTP_404");
  RunSeconds(1);
  ASSERT_THAT(Texts(), Contains("Download Failed"));
  ASSERT_THAT(downloads.queue, Contains(1));

  std::erase_if(catalogue.content.films, [](const FakeFilm& film) { return film.id == 1; });
  catalogue.content.Deliver();
  ASSERT_TRUE(RunUntil([] { return !KavrinContentLoader::Instance->getContentForId(1); }));
  RunFrames(2);
  // The page must have outlived its film's record here, or the test would not reach the case it is
  // about.
  ASSERT_EQ(CurrentState(), State::CONTENT_DETAIL);
  ClickText("OK");
  RunSeconds(1);
  ClosePage();
  EXPECT_EQ(CurrentState(), State::HOME);
  // Closing the page has to call the download off even though the film can no longer be looked up.
  EXPECT_THAT(downloads.queue, Not(Contains(1)));
}

TEST_F(DetailPageTest, AStreamReadyEventForAnyFilmIsKeptForTheNextStream) {
  // Both films lack their sound and the event names film 2, yet the stream of film 1 launches: the
  // event is not matched to a film.
  downloads.lackingSound = {1, 2};
  DownloaderGlobals::Del_OnStreamReady.Raise(2);
  EXPECT_THAT(PageOf(1), Contains("Stream"));
  ClickText("Stream");
  ASSERT_TRUE(RunUntilState(State::VIDEO_PLAYBACK));
  EXPECT_EQ(VideoPlayerController::contentId, 1);
}

TEST_F(DetailPageTest, AStreamWhoseSoundFailsStopsSayingItIsBeingPrepared) {
  downloads.lackingSound = {1};
  EXPECT_THAT(PageOf(1), Contains("Stream"));
  ClickText("Stream");
  RunFrames(2);
  downloads.Fail(1, "NETWORK");
  RunFrames(2);
  EXPECT_THAT(Texts(), Not(Contains("Preparing the stream…")));
  EXPECT_THAT(Texts(), Contains("Stream"));
}

TEST_F(DetailPageTest, APageForAFilmThatHasGoneOffersNoneOfTheLastFilmsButtons) {
  EXPECT_THAT(PageOf(2), Contains("Download"));
  ClosePage();
  // Film 2's page was open just before, so buttons kept from it would show up here.
  OpenPage(99);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
  EXPECT_THAT(Texts(), Not(Contains("Download")));
  EXPECT_THAT(Texts(), Not(Contains("Stream")));
}

TEST_F(DetailPageTest, AWaitForSoundLaunchesWhenItArrivesAndCancelsTheDownloadWhenCalledOff) {
  downloads.lackingSound = {1, 2};
  HomeSceneController& home = *HomeSceneController::instance;
  home.Start(home.LaunchVideoPlayerAfterStreamingDownload(2, CanvasBasedGrid::kNoCategory));
  // Puts the film in the queue, so that cancelling the wait has a download to take out.
  downloads.Add(2);
  RunSeconds(2);
  home.CancelStreamingWaiting();
  RunSeconds(1.5);
  EXPECT_THAT(downloads.queue, Not(Contains(2)));
  EXPECT_EQ(CurrentState(), State::HOME);

  // No film but a category means the category's first.
  home.Start(home.LaunchVideoPlayerAfterStreamingDownload(CanvasBasedGrid::kNoFilm, 1));
  // No frame has run since Start(), so the coroutine must get as far as preparing the film within
  // that call.
  EXPECT_THAT(catalogue.content.prepared, Contains(1));
  // Two seconds without sound must not launch anything; only clearing the list below lets the wait
  // end.
  RunSeconds(2);
  EXPECT_EQ(CurrentState(), State::HOME);
  downloads.lackingSound.clear();
  ASSERT_TRUE(RunUntilState(State::VIDEO_PLAYBACK));
  EXPECT_EQ(VideoPlayerController::contentId, 1);
}

TEST_F(DetailPageTest, AWaitForSoundCountsAStalledFrameInFull) {
  downloads.lackingSound = {2};
  HomeSceneController& home = *HomeSceneController::instance;
  home.Start(home.LaunchVideoPlayerAfterStreamingDownload(2, CanvasBasedGrid::kNoCategory));
  downloads.lackingSound.clear();
  // The sound is there and a single frame lasts 1.5 seconds. The wait ends within it only if the
  // whole length is counted; a frame time cut to a smaller step would leave it waiting.
  engine->RunFrame(1.5);
  EXPECT_FALSE(home.streamingDownloadWaiting);
}

TEST_F(DetailPageTest, TheMenuButtonClosesAnOpenPage) {
  OpenPage(2);
  ASSERT_EQ(CanvasBasedGrid::gridState, GridState::Panel);
  HomeSceneController& home = *HomeSceneController::instance;
  // HandleMenuButton() is a coroutine, so it is handed to Start() to be run over the following
  // frames.
  home.Start(home.HandleMenuButton());
  RunSeconds(1);
  EXPECT_EQ(CanvasBasedGrid::gridState, GridState::Grid);
  EXPECT_EQ(CurrentState(), State::HOME);
}

TEST_F(DetailPageTest, DeletingAFilmThatCanStreamKeepsItsPageOpenOnline) {
  EXPECT_THAT(PageOf(3), IsSupersetOf(std::vector<std::string>{"Play", "Delete"}));
  ClickText("Delete");
  ClickText("Yes");
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
  EXPECT_THAT(Texts(), IsSupersetOf(std::vector<std::string>{"Stream", "Download"}));
  EXPECT_FALSE(downloads.states.contains(3));
}

// The question stays up for as long as the viewer likes, and a catalogue that comes meanwhile may
// no longer hold the film: the answer then has no film to delete.
TEST_F(DetailPageTest, AFilmThatLeavesTheCatalogueDuringTheQuestionIsNotDeletedByItsAnswer) {
  EXPECT_THAT(PageOf(3), Contains("Delete"));
  ClickText("Delete");
  int updates = 0;
  KavrinContentLoader::ContentUpdate.Subscribe(this, [&] { ++updates; });
  std::erase_if(catalogue.content.films, [](const FakeFilm& film) { return film.id == 3; });
  catalogue.content.Deliver();
  // Waits until the new catalogue has arrived, so that the answer below is given when film 3 is
  // already gone from it.
  ASSERT_TRUE(RunUntil([&] { return updates == 1; }));

  ClickText("Yes");
  RunSeconds(1);
  // The download's record stays, because the answer finds no film to delete.
  EXPECT_TRUE(downloads.states.contains(3));
  EXPECT_THAT(Texts(), Not(Contains("Delete")));
}

}  // namespace
}  // namespace tolm
