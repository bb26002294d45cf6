/*
 * Drives the static download calls of ContentDownloader against a test server and checks the
 * outcome in the event lines, the stored JSON and the files on disk. One test takes film 5 through
 * cancel, download, thumbnail update and delete, each stage building on what the last one left.
 * The other offers paths, names and addresses that lead outside the app's folders.
 */
#include "catalogue/ServedCatalogueTest.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/OlderFilms.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OlderRequestsTest : public ServedCatalogueTest {
 protected:
  void SetUp() override {
    PublishAndLaunch();
    server.Put("/a/film.mp4", "video");
  }

  static std::filesystem::path Home(int id) {
    return std::filesystem::path(ContentDownloader::GetJsonPathForId(id)).parent_path();
  }
};

TEST_F(OlderRequestsTest, AreCancelledDownloadedUpdatedAndDeleted) {
  const std::string url = server.Url("/a/film.mp4");
  // Two of the five bytes arrive and then nothing, so the download is still running when it is
  // cancelled. The next request for this address gets the whole body.
  server.Inject("/a/film.mp4", {.stallAfter = 2});
  ContentDownloader::DownloadContent(5, {url}, "Reef", std::nullopt, "{}");
  ASSERT_TRUE(RunUntil([&] { return !server.Requests("/a/film.mp4").empty(); }));
  EXPECT_EQ(ContentDownloader::GetActiveDownload(), 5);
  Downloader::CancelDownload(5);
  ASSERT_TRUE(Await("5 NotDownloaded"));
  EXPECT_FALSE(ContentDownloader::IsDownloaded(5));
  EXPECT_TRUE(RunUntil([&] { return !exists(Home(5)); }));

  // The JSON names the downloaded address, which the stored copy replaces with the local file
  // name.
  ContentDownloader::DownloadContent(5, {url}, "Reef", std::nullopt,
                                     R"({"video": ")" + url + "\"}");
  ASSERT_EQ(AwaitEnd(5), "Downloaded");
  EXPECT_THAT(ContentDownloader::GetJsonValuesForLocalContent(),
              ElementsAre(R"({"video":"film.mp4"})"));
  EXPECT_EQ(ReadFile(Home(5) / "film.mp4"), "video");

  // Drops the earlier end of film 5, which the wait below could otherwise take for its own.
  events.lines.clear();
  for (const char* path : {"/images/5-main.jpg", "/images/5-detail.jpg"}) server.Put(path, "new");
  // Film 6 is listed but was not downloaded, so 5 alone is updated.
  EXPECT_THAT(ContentDownloader::UpdateAllThumbnails(
                  OlderCatalogue({OlderFilm(5, "", server.Url()), OlderFilm(6)})),
              ElementsAre(5));
  ASSERT_EQ(AwaitEnd(5), "Downloaded");
  EXPECT_THAT(ContentDownloader::GetJsonValuesForId(5), HasSubstr(R"("link":"5-main.jpg")"));

  Loader().DeleteContent(5);
  EXPECT_FALSE(exists(Home(5)));
}

TEST_F(OlderRequestsTest, StayInsideTheAppsFolders) {
  const auto outside = folder.Write("outside/letter.txt", "dear");
  create_directories(Home(1));
  create_directory_symlink(outside.parent_path(), Home(1) / "link");
  for (const auto& path :
       {outside, Home(1) / "link/letter.txt", Home(1) / "../../../../../outside/letter.txt"}) {
    EXPECT_FALSE(ContentDownloader::deleteFile(path)) << path;
  }
  EXPECT_THROW(ContentDownloader::SetRootDirName("../.."), std::invalid_argument);

  ContentDownloader::DownloadContent(2, {server.Url("/a/film.mp4")}, outside.parent_path().native(),
                                     "{}");
  EXPECT_EQ(AwaitEnd(2), "FOLDER_NOT_ALLOWED");
  ContentDownloader::DownloadContent(3, {"file://" + outside.native()});
  EXPECT_EQ(AwaitEnd(3), "ADDRESS_NOT_ALLOWED");
  // The climbing part follows the "?"; the download succeeds, yet the outside folder must still
  // hold just the letter.
  ContentDownloader::DownloadContent(4,
                                     {server.Url("/a/film.mp4?images/../../../../../outside/x")});
  EXPECT_EQ(AwaitEnd(4), "Downloaded");
  EXPECT_THAT(std::vector<std::filesystem::path>(
                  std::filesystem::directory_iterator(outside.parent_path()), {}),
              ElementsAre(outside));
}

}  // namespace
}  // namespace tolm
