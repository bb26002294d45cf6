/*
 * Runs this test program again as a child that downloads a film, kills it at twelve different
 * moments and checks what is left on the disk. The parent keeps the server and the catalogue,
 * while the child works on the parent's folders, named to it through environment variables. After
 * each kill the stored film must be a whole edition, old or new, and one more child must finish
 * the download without asking again for bytes already kept.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "catalogue/ServedCatalogueTest.h"
#include "desktop/films/Shelf.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

constexpr int kId = 7;
constexpr int kMoments = 12;

class KilledDownloadTest : public ServedCatalogueTest {
 protected:
  /// Starts this program again, to run the disabled test below on our folders.
  pid_t StartDownloader() {
    // Set in this process, as the child is started with a copy of its environment; the disabled
    // test reads the first two back.
    setenv("TOLM_TEST_HOME", home.c_str(), 1);
    setenv("TOLM_TEST_CATALOGUE", sources.fallback.c_str(), 1);
    // Its own temporary folders, which a kill leaves behind, go with ours.
    setenv("TMPDIR", home.c_str(), 1);
    const char* arguments[] = {"downloader", "--gtest_also_run_disabled_tests", "--gtest_brief=1",
                               "--gtest_filter=KilledDownloadTest.DISABLED_Downloader", nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr,
                                  const_cast<char**>(arguments), environ);
    // The error number is the return value of posix_spawn, so errno is not consulted.
    if (error != 0) throw std::system_error(error, std::generic_category());
    return child;
  }

  /// Kills it within the bytes for the first moments, and within the closing steps for the rest.
  void KillDownloader(int moment, const TestFilm& film) {
    // Moments 0, 2 and 4 stall tracks 0, 1 and 2, and moments 1, 3 and 5 the video; moment 3
    // stalls it after 27,001 bytes. Moments 6 to 11 stall nothing and kill from 0 to 7.5 ms after
    // the request for the last track is seen.
    const bool early = moment < kMoments / 2;
    const std::string path =
        early && moment % 2 ? film.VideoPath() : film.TrackPath(early ? moment / 2 : 3);
    const std::size_t asked = server.Requests(path).size();
    if (early) server.Inject(path, {.stallAfter = moment * 9000 + 1});
    const pid_t child = StartDownloader();
    EXPECT_TRUE(WaitUntil([&] { return server.Requests(path).size() > asked; }));
    // This only spreads the moments; every outcome must be sound.
    std::this_thread::sleep_for(std::chrono::microseconds(early ? 20'000 : (moment - 6) * 1500));
    kill(child, SIGKILL);
    // Returns only when the child is gone, so nothing writes to the folders while they are
    // checked.
    waitpid(child, nullptr, 0);
  }

  /// The version that a start-up would find downloaded, with its bytes checked; 0 for none.
  int StoredVersion() {
    const Shelf shelf(sources.fallback);
    const auto films = shelf.ReadFilms();
    if (films.empty()) return 0;
    const TestFilm& expected = editions.at(films[0]->video.version);
    std::vector<std::string> files;
    for (const auto& file : films[0]->Files())
      files.push_back(ReadFile(shelf.PathOf(*films[0], file)).value());
    EXPECT_TRUE(files[0] == expected.video &&
                std::vector(files.begin() + 1, files.end()) == expected.tracks);
    return expected.version;
  }

  /// How many bytes of that file are on the disk, whole or in part.
  std::size_t BytesKept(const std::string& content) const {
    // The prefix test leaves out bytes of another edition; the longest match counts, and no match
    // gives 0.
    std::size_t kept = 0;
    for (const auto& file : FilesOf(kId)) {
      const std::string bytes = ReadFile(file).value();
      if (file.extension() != ".tag" && content.starts_with(bytes))
        kept = std::max(kept, bytes.size());
    }
    return kept;
  }

  void FinishWithoutFetchingTwice(const TestFilm& film) {
    struct Before {
      std::string path;
      std::size_t kept = 0;
      std::size_t requests = 0;
    };
    std::vector<Before> files = {{film.VideoPath(), BytesKept(film.video)}};
    for (int i = 0; i < 4; ++i) files.push_back({film.TrackPath(i), BytesKept(film.tracks[i])});
    // Requests from this index on are the new child's own, and each must start at or beyond the
    // kept bytes: with 9,001 kept, one from 0 fails.
    for (Before& file : files) file.requests = server.Requests(file.path).size();

    int status = -1;
    waitpid(StartDownloader(), &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(StoredVersion(), film.version);
    EXPECT_EQ(FilesOf(kId).size(), 6u) << "five files and the record";
    for (const Before& file : files) {
      const auto requests = server.Requests(file.path);
      for (auto i = file.requests; i < requests.size(); ++i)
        EXPECT_GE(requests[i].from, file.kept) << file.path;
    }
  }

  void KillAtManyMoments(bool updating) {
    TestFilm& film = catalogue.Add(kId);
    // Round -1 has no kill and stores a first edition, so that moment 0 has a film to update.
    for (int moment = updating ? -1 : 0; moment < kMoments; ++moment) {
      SCOPED_TRACE(moment);
      if (!updating) std::filesystem::remove_all(home / "data" / "films");
      const int before = StoredVersion();
      // The version rises here, before AddSound takes its seeds from it and before editions files
      // the film under it.
      film.video = Noise(400'000, ++film.version);
      film.withChecks = moment % 3 == 0;
      AddSound(film, 60'000);
      editions[film.version] = film;
      catalogue.Publish(server);

      if (moment >= 0) KillDownloader(moment, film);
      // For a first download, before is 0, since the films folder was just removed.
      EXPECT_THAT(StoredVersion(), testing::AnyOf(before, film.version));
      FinishWithoutFetchingTwice(film);
    }
    EXPECT_EQ(log.Count("damaged"), 0);
  }

  std::map<int, TestFilm> editions;
};

// The DISABLED_ prefix keeps this out of ordinary runs; StartDownloader selects it by name and
// switches disabled tests on.
TEST_F(KilledDownloadTest, DISABLED_Downloader) {
  ASSERT_TRUE(std::getenv("TOLM_TEST_HOME")) << "only for the tests below to start";
  home = std::getenv("TOLM_TEST_HOME");
  sources.fallback = std::getenv("TOLM_TEST_CATALOGUE");
  Launch();
  EXPECT_EQ(Download(kId), "Downloaded");
}

TEST_F(KilledDownloadTest, AFirstDownloadAlwaysRecovers) { KillAtManyMoments(false); }

TEST_F(KilledDownloadTest, AnUpdateAlwaysRecoversAndNeverLosesTheFilm) { KillAtManyMoments(true); }

}  // namespace
}  // namespace tolm
