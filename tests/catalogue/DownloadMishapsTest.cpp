/*
 * Downloads one film while the server, the disk or the kept files misbehave, and checks that it
 * ends in the right bytes or in a named failure with nothing left behind. The table's rows inject
 * faults that the server meets one after another, and the test compares the offsets from which the
 * video was asked for. The other tests spoil what an earlier download left on disk, launch again
 * and download anew.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "catalogue/ServedCatalogueTest.h"
#include "catalogue/downloads/Downloader.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

constexpr std::size_t kSize = 600'000;
// Short of the whole, so a download cut here resumes with a request from byte 250,000 for the
// remaining 350,000.
constexpr std::size_t kCut = 250'000;
constexpr const char* kVideo = "/7/film.mp4";
/// A film with nothing but the protocol to protect it.
constexpr const char* kUnchecked = R"({"media": {"video": {"size": null, "sha256": null}}})";

struct Case {
  const char* name;
  std::vector<FileServer::Mishap> mishaps;
  std::string end = "Downloaded";
  std::vector<std::size_t> requestsFrom;  ///< Checked when given.
  std::string patch = kUnchecked;
};

// As long as the first video but with other bytes, so the size cannot give the change away. It
// stands before the table, which copies it while it is being set up.
const std::string kChanged = Noise(kSize, 99);

// Eight cuts end well because each attempt gets 1000 bytes further, while five answers without
// progress end in SERVER_ERROR. Where the file changed and the server resumes regardless, the
// offsets 0, 250,000 and 0 show that the download started over instead of joining two files. The
// wrong checksum has the proper 64 digits, so it is the comparison that fails.
const Case kCases[] = {
    {"CutMidBody", {{.cutAfter = kCut}}, "Downloaded", {0, kCut}, ""},
    {"CutMoreOftenThanItRetries", std::vector<FileServer::Mishap>(8, {.cutAfter = 1000})},
    {"Stall", {{.stallAfter = kCut}}},
    {"ErrorThenSuccess", {{.status = 500}, {.status = 429}}, "Downloaded", {0, 0, 0}},
    {"ErrorForGood", std::vector<FileServer::Mishap>(5, {.status = 503}), "SERVER_ERROR"},
    {"EmptyAnswers", std::vector<FileServer::Mishap>(5, {.status = 204}), "SERVER_ERROR"},
    {"NotFound", {{.status = 404}}, "HTTP_404", {0}},
    {"Redirect", {{.redirect = "/moved"}}, "Downloaded", {0}},
    {"RedirectToAFile", {{.redirect = "file:///etc/passwd"}}, "ADDRESS_NOT_ALLOWED", {0}},
    {"RangeIgnored", {{.cutAfter = kCut}, {.ignoreRange = true}}, "Downloaded", {0, kCut}},
    {"FileChanged", {{.cutAfter = kCut, .thenBecomes = kChanged}}, "Downloaded", {0, kCut}},
    {"FileChangedAndIfRangeIgnored",
     {{.cutAfter = kCut, .thenBecomes = kChanged}, {.ignoreIfRange = true}},
     "Downloaded",
     {0, kCut, 0}},
    {"FileChangedAndIfRangeIgnoredWithoutAValidator",
     {{.cutAfter = kCut, .thenBecomes = kChanged}, {.ignoreIfRange = true, .noValidators = true}},
     "Downloaded",
     {0, kCut, 0}},
    {"Encoded", {{.encoding = "gzip"}}, "ENCODED_ANSWER", {0}},
    {"WrongSize", {}, "WRONG_SIZE", {0}, R"({"media": {"video": {"size": 600001}}})"},
    {"WrongChecksum",
     {},
     "WRONG_CHECKSUM",
     {0},
     R"({"media": {"video": {"sha256": ")" + std::string(64, 'A') + R"("}}})"},
};

class DownloadMishapsTest : public ServedCatalogueTest {
 protected:
  // Launches again first, since a trace could also turn up in a new run. The files go in the
  // background, hence the wait.
  void ExpectNoTrace() {
    Launch();
    EXPECT_FALSE(Loader().isLocal(7));
    EXPECT_EQ(Downloader::GetDownloadState(7), DownloaderGlobals::DownloadState::NotDownloaded);
    EXPECT_TRUE(WaitUntil([&] { return FilesOf(7).empty(); }));
  }

  /// Leaves `bytes` as the piece of the video that an earlier run had fetched.
  void LeavePiece(const std::string& bytes) {
    server.Inject(kVideo, {.cutAfter = kCut});
    // The cut uses up one attempt and these errors the rest, so the download gives up with its
    // piece still on disk.
    server.Inject(kVideo, {.status = 500}, patience.attempts - 1);
    ASSERT_EQ(Download(7), "SERVER_ERROR");
    for (const auto& file : FilesOf(7)) {
      if (file.extension() == ".part") ReplaceFile(file, bytes);
    }
  }

  TestFilm& film = catalogue.Add(7, kSize);
};

class ServerMishapsTest : public DownloadMishapsTest, public testing::WithParamInterface<Case> {};

TEST_P(ServerMishapsTest, EndsInTheRightBytesOrAReportedFailure) {
  const Case& given = GetParam();
  film.patch = given.patch;
  server.Put("/moved", film.video);
  for (const auto& mishap : given.mishaps) {
    server.Inject(kVideo, mishap);
    // Shortens the wait before the launch, so that the stalled row takes about a second.
    if (mishap.stallAfter) patience.stallSeconds = 1;
  }
  PublishAndLaunch();
  // Changed after publishing: the server starts with the old video, while `Plays` must compare
  // with the bytes that it ends up serving.
  if (!given.mishaps.empty()) film.video = given.mishaps[0].thenBecomes.value_or(film.video);

  ASSERT_EQ(Download(7), given.end);
  std::vector<std::size_t> from;
  for (const auto& request : server.Requests(kVideo)) from.push_back(request.from);
  if (!given.requestsFrom.empty()) {
    EXPECT_EQ(from, given.requestsFrom);
  }
  if (given.end != "Downloaded") return ExpectNoTrace();
  EXPECT_TRUE(Plays(film));
}

INSTANTIATE_TEST_SUITE_P(Table, ServerMishapsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(DownloadMishapsTest, APieceThatIsAlreadyWholeIsNotFetchedAgain) {
  film.withChecks = false;
  PublishAndLaunch();
  LeavePiece(film.video);
  // Counts bytes and not requests, as the server may still be asked whether the piece is whole.
  const std::size_t before = server.BytesSent();
  EXPECT_EQ(Download(7), "Downloaded");
  EXPECT_EQ(server.BytesSent(), before);
  EXPECT_TRUE(Plays(film));
}

TEST_F(DownloadMishapsTest, ADamagedPieceIsFetchedAgain) {
  PublishAndLaunch();
  // The piece has the expected length but the wrong bytes. Resumed, it would give a file of the
  // right size, so the checksum has to find it out and the film be fetched from the start.
  LeavePiece(Noise(kCut, 1));
  EXPECT_EQ(Download(7), "Downloaded");
  EXPECT_TRUE(Plays(film));
}

TEST_F(DownloadMishapsTest, AFullDiskIsReported) {
  PublishAndLaunch();
  // With this limit the system refuses a write in mid-file, as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers the soft limit alone, so that the old one can be set again. It lets 250,000 of the
  // video's 600,000 bytes through.
  const rlimit lowered{kCut, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &lowered);
  const std::string end = Download(7);
  // Put back before the checks, which launch the app and have it write files once more.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(end, "INSUFFICIENT_STORAGE");
  ExpectNoTrace();
}

// Downloads the film, replaces its video or its record with something that is no regular file, and
// expects the next launch to call it damaged. The rows run on from one another, each starting with
// the download that repaired the last.
TEST_F(DownloadMishapsTest, AFileOrRecordThatIsNoLongerAFileIsDamageAndIsFetchedAgain) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* file;  ///< The start of its name.
    std::function<void(const fs::path&)> put;
    const char* what;
  };
  const auto pipe = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
  const auto folder = [](const fs::path& path) { fs::create_directories(path / "inside"); };
  const auto device = [](const fs::path& path) { fs::create_symlink("/dev/null", path); };
  const Case cases[] = {
      {"a video that became a pipe", "video-", pipe, ""},
      {"a video that became a folder", "video-", folder, ""},
      {"a video that became a link to a device", "video-", device, ""},
      {"a record that became a pipe", "record.json", pipe, "is a named pipe, not a file"},
      {"a record that became a folder", "record.json", folder, "is a folder, not a file"},
  };
  PublishAndLaunch();
  ASSERT_EQ(Download(7), "Downloaded");
  int damaged = 0;
  for (const auto& [name, file, put, what] : cases) {
    SCOPED_TRACE(name);
    // The engine is stopped while the files are changed, so the damage is met at the launch.
    engine.reset();
    const auto files = FilesOf(7);
    const auto spoilt = std::ranges::find_if(files, [prefix = file](const fs::path& path) {
      return path.filename().native().starts_with(prefix);
    });
    ASSERT_NE(spoilt, files.end());
    // Removed first, because neither a pipe nor a link can be made where a file exists.
    fs::remove(*spoilt);
    put(*spoilt);
    Launch();
    // The log runs on over the launches, so each row must add exactly one line.
    EXPECT_EQ(log.Count("is damaged"), ++damaged);
    EXPECT_FALSE(Loader().isLocal(7));
    // Without a record that can be read, what the film left is tidied away like any unfinished
    // download's.
    if (*what) {
      EXPECT_EQ(log.Count(spoilt->native() + " " + what), 1);
      EXPECT_TRUE(WaitUntil([&] { return FilesOf(7).empty(); }));
    }

    const std::size_t asked = server.Requests(kVideo).size();
    EXPECT_EQ(Download(7), "Downloaded");
    // A single request: the damaged film is fetched once more, in one go.
    EXPECT_EQ(server.Requests(kVideo).size(), asked + 1);
    EXPECT_TRUE(Plays(film));
  }
}

}  // namespace
}  // namespace tolm
