/*
 * Takes downloads through their outcomes: finished, cancelled, deleted, failed, updated and played
 * without a server. The server is told beforehand which answers to stall or refuse, and the
 * scripts then press the page's buttons and wait for the texts that mark each stage. "Play" in
 * place of "Download" is the sign that a film is on the device.
 */
#include <sys/resource.h>

#include <csignal>

#include "journeys/JourneyTest.h"

namespace tolm {
namespace {

class DownloadingTest : public JourneyTest {
 protected:
  void DownloadFirstFilm() {
    OpenMenu();
    Do("click tile 1\nclick text Download\nwait text Play");
  }
};

TEST_F(DownloadingTest, ADownloadCanBeCancelledFinishedAndDeleted) {
  // The answer stops halfway through the 400,000 bytes, which holds the download open long enough
  // to be cancelled.
  server.Inject(catalogue.Add(1, 400'000).VideoPath(), {.stallAfter = 200'000});
  catalogue.Add(2);
  OpenMenu();
  Do("click tile 1\nclick text Download\nwait text \"Downloading 1 of 1\"");
  // The text may appear before the transfer starts. Waiting for the request makes the cancel
  // interrupt a real one.
  Until([&](const Report&) { return !server.Requests(catalogue.films[0].VideoPath()).empty(); });
  Do("click text Cancel\nwait text Stream\nclick text Download\npoint text Play");
  Do("back\npoint tile 2\nclick text Downloads");
  AwaitTiles({1});

  // After No the film must still be there, which the next line sees by its Play button.
  Do("click tile 1\nclick text Delete\nclick text No\nwait state CONTENT_DETAIL");
  EXPECT_THAT(Do("point text Delete").texts, Contains("Play"));
  Do("click text Delete\nclick text Yes");
  EXPECT_THAT(Do("wait text \"No downloads yet\"").tiles, IsEmpty());
}

TEST_F(DownloadingTest, AFullDiskBringsItsDialogAndTheButtonsBack) {
  catalogue.Add(1, 4'000'000);
  // The app inherits this, so that the limit fails its write instead of killing it.
  std::signal(SIGXFSZ, SIG_IGN);
  OpenMenu();
  // Half the film's 4,000,000 bytes, so the write fails partway. The limit is set on the running
  // process and therefore has to follow `OpenMenu`.
  const rlimit limit{2'000'000, 2'000'000};
  ASSERT_EQ(prlimit(Process().Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
  Do("click tile 1\nclick text Download\nwait text \"Not enough space\"\nclick text OK");
  EXPECT_THAT(Do("point text Download").texts, Not(Contains("Play")));
}

TEST_F(DownloadingTest, AFailureSaysWhyAndACancelSaysNothing) {
  const std::string wrongFile =
      "The file is not the one the catalogue describes. Try again once the catalogue has been "
      "updated.";
  server.Inject(catalogue.Add(1).VideoPath(), {.status = 404});
  // Films 2 and 3 arrive whole but differ from their entries, one in size and the other in hash.
  // Both must lead to the same sentence.
  catalogue.Add(2).patch = R"({"media": {"video": {"size": 999}}})";
  catalogue.Add(3).patch = R"({"media": {"video": {"sha256": ")" + std::string(64, '0') + "\"}}}";
  server.Inject(catalogue.Add(4, 400'000).VideoPath(), {.stallAfter = 200'000});
  catalogue.Add(5);
  OpenMenu();

  const std::pair<int, std::string> failures[] = {
      {1, "The server refused the film. Try again later."}, {2, wrongFile}, {3, wrongFile}};
  for (const auto& [film, sentence] : failures) {
    const Report dialog = Do(fmt::format(
        "click tile {}\nclick text Download\nwait text \"Download Failed\"\npoint text OK", film));
    EXPECT_THAT(dialog.texts, testing::IsSupersetOf({sentence, std::string("OK")})) << film;
    Do("click text OK\nwait gone \"Download Failed\"\npoint text Download\nback\nwait state HOME");
  }

  Do("click tile 4\nclick text Download\nwait text \"Downloading 1 of 1\"");
  Until([&](const Report&) { return !server.Requests(catalogue.films[3].VideoPath()).empty(); });
  Do("click text Cancel\nwait text Stream\nback\nwait state HOME");
  // Lets the stalled answer of film 4 go on, giving the cancelled download its chance to report a
  // failure.
  server.Release();
  // One film at a time: once the next one is whole, the cancelled one has had its last word.
  EXPECT_THAT(Do("click tile 5\nclick text Download\nwait text Play").texts,
              Not(Contains("Download Failed")));
}

TEST_F(DownloadingTest, ANewVersionIsOfferedAsAnUpdate) {
  TestFilm& film = catalogue.Add(1);
  DownloadFirstFilm();
  Finish();

  // `film` refers to the catalogue's own entry, and `OpenMenu` publishes the catalogue anew, so
  // the second run meets version 2 with other bytes.
  film.version = 2;
  film.video = Noise(2000, 7);
  OpenMenu();
  Do("click tile 1\nclick text Update\nwait text Play");
  // One for the first download and one for the update.
  EXPECT_EQ(server.Requests(film.VideoPath()).size(), 2);
}

TEST_F(DownloadingTest, WithTheServerGoneTheDownloadsStillPlay) {
  AddFilm(1, {.seconds = 120}).still = PlainPicture({250, 0, 0});
  catalogue.Add(2);
  DownloadFirstFilm();
  Finish();

  server.Stop();
  // Not `OpenMenu`: without a server HOME is reached only after the question about going offline
  // is answered.
  Open();
  Do("wait text \"You are offline\"\nclick text \"Continue offline\"\nwait state HOME");
  // Film 2 was never downloaded, so it is left out.
  AwaitTiles({1});
  Do("click object offline\nclick text \"Continue offline\"\nwait state HOME");
  Do("click tile 1");
  // The still has to be on the device as well as the video.
  AwaitColor({200, 0, 0}, {0.03f, 0.5f});
  Do("click text Play");
  AwaitPlaying();
}

}  // namespace
}  // namespace tolm
