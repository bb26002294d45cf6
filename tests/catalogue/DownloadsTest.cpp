/*
 * Drives films through download, update, pause, restart and deletion against a served catalogue,
 * and compares what lies on disk with the bytes that the test published. Tests publish films,
 * inject mishaps for single paths, start a download and wait for event lines or server requests
 * before they check. Stalled answers hold a transfer part of the way, so that cancels, pauses and
 * restarts fall in the middle of it. A film edited during a test reaches the loader only after
 * Publish and Reload.
 */
#include "catalogue/ServedCatalogueTest.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/downloads/Downloader.h"
#include "desktop/downloads/DownloadQueue.h"
#include "platform/engine/io/Files.h"
#include "support/FakeCatalogue.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using State = DownloaderGlobals::DownloadState;
using DownloadsTest = ServedCatalogueTest;

TEST_F(DownloadsTest, AFilmAndItsSoundAreStillThereWhenTheServerIsGone) {
  // Never downloaded, so it must be missing from the list once the server is gone.
  catalogue.Add(3);
  TestFilm& film = catalogue.Add(7, 3'000'000);
  AddSound(film);
  film.thumbnail = Picture("thumbnail");
  film.still = Picture("still");
  PublishAndLaunch();
  EXPECT_EQ(Loader().lastLoadState, LoadingType::ONLINE);
  EXPECT_EQ(Loader().GetVideo(0, 7), server.Url(film.VideoPath()));

  EXPECT_EQ(Download(7), "Downloaded");
  EXPECT_THAT(events.lines, testing::IsSupersetOf({"7 SetToDownload", "7 Downloading"}));
  EXPECT_TRUE(Plays(film));
  ASSERT_TRUE(RunUntil([] { return Loader().isLocal(7); }));
  EXPECT_EQ(Loader().getContentForId(7)->location, "local");

  server.Stop();
  engine.reset();
  // With the cache gone too, all that is checked below, pictures included, must come from the data
  // folder.
  std::filesystem::remove_all(home / "cache");
  Launch();
  EXPECT_EQ(Loader().GetContentLoadingType(), LoadingType::LOCAL_ONLY);
  ASSERT_THAT(Loader().availableIds, ElementsAre(7));
  EXPECT_EQ(Loader().GetTitle(7), "Film 7");
  EXPECT_EQ(ReadFile(Loader().getContentForId(7)->imagesDict[ImageType::MAIN]), film.thumbnail);
  EXPECT_EQ(ReadFile(Loader().Get360StaticImages(7).value()), film.still);
  EXPECT_THAT(Loader().GetCategoryData(Categories::ALL), ElementsAre(7));
  EXPECT_THAT(Loader().getLocalContentVersionInfo(7), ElementsAre(1, 1, 1, 1, 1));
  EXPECT_EQ(Downloader::GetDownloadState(7), State::Downloaded);
  EXPECT_TRUE(Plays(film));

  Loader().DeleteContent(7);
  EXPECT_TRUE(RunUntil([&] { return Loader().MContent.empty() && FilesOf(7).empty(); }));
  EXPECT_EQ(Loader().lastLoadState, LoadingType::NONE);
}

TEST_F(DownloadsTest, AnUpdateReplacesTheOldFilmOnlyOnceItIsWhole) {
  TestFilm& film = catalogue.Add(7, 100'000);
  PublishAndLaunch();
  ASSERT_EQ(Download(7), "Downloaded");
  // A copy, because film refers to the catalogue's own entry, which the next lines turn into
  // version 2.
  const TestFilm old = film;
  film.version = 2;
  film.video = Noise(120'000, 2);
  catalogue.Publish(server);
  Reload();
  // The contains test comes first because a reload empties the catalogue, and getContentForId
  // would then have no film to point to.
  ASSERT_TRUE(RunUntil(
      [] { return Loader().MContent.contains(7) && Loader().getContentForId(7)->updateNeeded; }));
  const auto cached = [] { return DownloadStateCache::Instance->GetCachedDownloadState(7); };
  EXPECT_EQ(cached(), State::DownloadedWithUpdate);

  server.Inject(film.VideoPath(), {.status = 403});
  EXPECT_EQ(Download(7), "HTTP_403");
  // After a failed update the state must fall back to a stored film with its update still open,
  // not to a failure.
  EXPECT_TRUE(RunUntil([&] { return cached() == State::DownloadedWithUpdate; }));

  const std::size_t before = server.BytesSent();
  // Holds the new video at 50,000 of its 120,000 bytes, so the old film is tried while the update
  // is partly in.
  server.Inject(film.VideoPath(), {.stallAfter = 50'000});
  // Drops the HTTP_403 line of the last attempt, which AwaitEnd would otherwise take for the end
  // of this one.
  events.lines.clear();
  Loader().DownloadContent(7);
  ASSERT_TRUE(RunUntil([&] { return server.BytesSent() > before; }));
  EXPECT_TRUE(Plays(old));
  server.Release();
  EXPECT_EQ(AwaitEnd(7), "Downloaded");
  EXPECT_TRUE(Plays(film));
  EXPECT_TRUE(WaitUntil([&] { return FilesOf(7).size() == 2; })) << "the video and the record";

  // Clearing the list ends the life of the entry that film refers to, so its bytes are copied
  // first.
  const TestFilm kept = film;
  catalogue.films.clear();
  PublishAndLaunch();
  EXPECT_TRUE(Plays(kept));
  EXPECT_FALSE(Loader().isRemoteData(7));
}

TEST_F(DownloadsTest, AnUpdateMustPassEveryCheckOfAFirstDownloadBeforeTheOldFilmGoes) {
  TestFilm& film = catalogue.Add(7, 100'000);
  film.withChecks = false;
  AddSound(film);
  PublishAndLaunch();
  ASSERT_EQ(Download(7), "Downloaded");
  const TestFilm old = film;
  film.version = 2;
  film.video = Noise(120'000, 2);
  AddSound(film);
  catalogue.Publish(server);
  Reload();
  // Past the catalogue that the download's end delivered again.
  ASSERT_TRUE(RunUntil(
      [] { return Loader().MContent.contains(7) && Loader().getContentForId(7)->updateNeeded; }));

  struct Case {
    const char* reason;
    std::optional<FileServer::Mishap> mishap;  ///< Of the last file, once the others are in.
    std::string patch;
  };
  // The first two cases break the transfer of the last track. The other two leave the transfer
  // alone and publish a size or checksum that the video does not meet, such as 5 for its 120,000
  // bytes.
  const Case cases[] = {
      {"ENCODED_ANSWER", FileServer::Mishap{.encoding = "gzip"}},
      {"HTTP_404", FileServer::Mishap{.status = 404}},
      {"WRONG_SIZE", {}, R"({"media": {"video": {"size": 5}}})"},
      {"WRONG_CHECKSUM",
       {},
       R"({"media": {"video": {"sha256": ")" + std::string(64, '0') + "\"}}}"},
  };
  for (const auto& [reason, mishap, patch] : cases) {
    film.patch = patch;
    catalogue.Publish(server);
    Reload();
    if (mishap) server.Inject(film.TrackPath(3), *mishap);
    EXPECT_EQ(Download(7), reason);
    EXPECT_TRUE(Plays(old)) << reason;
  }
  Launch();
  EXPECT_EQ(Downloader::GetDownloadState(7), State::DownloadedWithUpdate);
  EXPECT_TRUE(Plays(old));

  film.patch.clear();
  catalogue.Publish(server);
  Reload();
  EXPECT_EQ(Download(7), "Downloaded");
  EXPECT_TRUE(Plays(film));
  EXPECT_TRUE(WaitUntil([&] { return FilesOf(7).size() == 6; })) << "five files and the record";
}

TEST_F(DownloadsTest, TheQueueKeepsItsOrderThroughCancelPauseAndRestart) {
  for (const int id : {1, 2, 3}) catalogue.Add(id, 100'000);
  // Films 1, 2 and 3 sit at indices 0, 1 and 2, so second is film 3: second in the queue, not in
  // the catalogue.
  const std::string first = catalogue.films[0].VideoPath();
  const std::string second = catalogue.films[2].VideoPath();
  server.Inject(first, {.stallAfter = 1000});
  // Covers two requests, the one that the pause cuts off and the one after resuming; the request
  // after the restart then gets a full answer.
  server.Inject(second, {.stallAfter = 4000}, 2);
  PublishAndLaunch();
  // The repeated 3 adds nothing: the queue stays 1, 3, 2, which puts film 2 at position 2, counted
  // from zero.
  for (const int id : {1, 3, 2, 3}) Loader().DownloadContent(id);
  ASSERT_TRUE(Await("1 at 0.0"));
  EXPECT_EQ(Downloader::GetPositionOfDownloaderIndex(2), 2);
  EXPECT_THAT(Loader().GetCategoryData(Categories::DOWNLOADS), ElementsAre(1, 3, 2));

  Downloader::CancelDownload(1);
  ASSERT_TRUE(Await("1 NotDownloaded"));
  ASSERT_TRUE(WaitUntil([&] { return !server.Requests(second).empty(); }));
  EXPECT_THAT(FilesOf(1), ElementsAre());

  EXPECT_TRUE(ContentDownloader::PauseDownloads(false));
  EXPECT_FALSE(ContentDownloader::PauseDownloads(false));
  ASSERT_TRUE(Await("1 service")) << "WAITING";
  EXPECT_EQ(Downloader::GetDownloadState(3), State::SetToDownload);
  ContentDownloader::ResumeDownloads();
  ASSERT_TRUE(WaitUntil([&] { return server.Requests(second).size() == 2; }));
  EXPECT_THAT(server.Requests(catalogue.films[1].VideoPath()), ElementsAre());

  // Nothing is added again after this restart, so films 3 and 2 can finish only if the queue was
  // stored.
  Launch();
  EXPECT_EQ(AwaitEnd(2), "Downloaded");
  EXPECT_TRUE(Plays(catalogue.films[1]) && Plays(catalogue.films[2]));
  EXPECT_EQ(server.Requests(first).size(), 1u);
}

TEST_F(DownloadsTest, SoundForStreamingGoesAheadOfTheQueueAndIsNoDownload) {
  // Film 1 stalls on two requests, so it still holds the queue while the sound of film 2 arrives.
  server.Inject(catalogue.Add(1).VideoPath(), {.stallAfter = 10}, 2);
  TestFilm& film = catalogue.Add(2);
  AddSound(film);
  PublishAndLaunch();
  Loader().DownloadContent(1);
  ASSERT_TRUE(Await("1 Downloading"));

  EXPECT_FALSE(ContentDownloader::IsStreamingAudioDownloaded(2));
  EXPECT_FALSE(Loader().PrepareStreaming(2));
  // The paths are answered before the sound is ready, so they are read only after the event below.
  const std::vector<std::string> tracks = Loader().GetAudio(0, 2);
  ASSERT_TRUE(Await("2 streams"));
  ASSERT_EQ(tracks.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ReadFile(tracks[i]) == film.tracks[i]);
  EXPECT_TRUE(ContentDownloader::IsStreamingDownloadInQueue(2));
  EXPECT_TRUE(Loader().PrepareStreaming(2));
  EXPECT_EQ(DownloadStateCache::Instance->GetCachedDownloadState(2), State::NotDownloaded);
  EXPECT_THAT(ContentDownloader::GetAllDownloads(), ElementsAre(1));
}

TEST_F(DownloadsTest, ADownloadWaitsForTheNetwork) {
  const TestFilm& film = catalogue.Add(1, 100'000);
  server.Inject(film.VideoPath(), {.stallAfter = 60'000});
  PublishAndLaunch();
  Loader().DownloadContent(1);
  ASSERT_TRUE(WaitUntil([&] { return !server.Requests(film.VideoPath()).empty(); }));
  network->SetUnplugged(true);
  ASSERT_TRUE(Await("1 service")) << "WAITING";
  network->SetUnplugged(false);
  EXPECT_EQ(AwaitEnd(1), "Downloaded");
  EXPECT_TRUE(Plays(film));
}

TEST_F(DownloadsTest, WifiOnlyHoldsDownloadsOnMobileDataAndIsRemembered) {
  const auto mobile = std::make_shared<FakeNetwork>();
  mobile->wifi = false;
  const auto access = std::make_shared<NetworkAccess>();
  const auto library = std::make_shared<FilmLibrary>();
  // This queue lives only for this statement; the one built next on the same objects must find the
  // setting again.
  DownloadQueue(library, access, mobile).setDownloadOverWifiOnly(true);

  DownloadQueue queue(library, access, mobile);
  EXPECT_TRUE(queue.getDownloadOverWifiOnly());
  server.Put("/film", "video");
  queue.Open(Shelf(server.Url()));
  queue.Offer({std::make_shared<Film>(
      Film{.id = 1, .record = "{}", .video = {"video", server.Url("/film")}})});
  queue.Add(1);
  ASSERT_TRUE(
      WaitUntil([&] { return queue.getServiceState() == DownloadPlugin::ServiceState::WAITING; }));
  EXPECT_THAT(server.Requests("/film"), ElementsAre());
  // Lifting the limit must start the waiting film without a second Add.
  queue.setDownloadOverWifiOnly(false);
  EXPECT_TRUE(WaitUntil([&] { return library->Find(1).IsOnDevice(); }));
}

}  // namespace
}  // namespace tolm
