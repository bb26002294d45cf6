#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/OlderFilms.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/queue/AndroidDownloadItem.h"
#include "catalogue/legacy/queue/DownloadSet.h"
#include "desktop/downloads/legacy/RequestQueue.h"
#include "desktop/net/CurlHttpClient.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/qa/AndroidStagingManager.h"
#include "support/AppTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cache = TolmCaching2;
using enum ErrorType;

/// The older cache inside the running app, with real HTTP, files, pictures and downloads.
class OlderCacheTest : public AppTest {
 protected:
  void SetUp() override {
    catalogue.content.AddFilms(1);
    catalogue.content.url = server.Url("/probe");
    server.Put("/probe", "up");
    Provide<HttpClient, CurlHttpClient>();
    Provide<DownloadRequestPlugin, RequestQueue>(std::make_shared<FilmLibrary>(),
                                                 std::make_shared<NetworkAccess>(),
                                                 std::make_shared<FakeNetwork>(), Patience());
    StartAtHome();
    ErrorSystem::ErrorEvent.Subscribe(this, [this](ErrorType type) { dialogs.push_back(type); });
  }

  std::string Picture(int width) {
    WritePng(folder / "picture.png", {width, 1, std::vector<std::uint8_t>(4 * width, 255)});
    return ReadFile(folder / "picture.png").value();
  }

  /// Also serves its files: a thumbnail 2 pixels wide and a detail picture of 3.
  std::string Film(int id, const std::string& more = "") {
    server.Put(fmt::format("/{}/film.mp4", id), "video");
    server.Put(fmt::format("/images/{}-main.jpg", id), Picture(2));
    server.Put(fmt::format("/images/{}-detail.jpg", id), Picture(3));
    return OlderFilm(id, more, server.Url());
  }

  void Publish(const std::vector<std::string>& films) { server.Put("/old", OlderCatalogue(films)); }

  Cache& Create(TolmJsonURLModes mode = TolmJsonURLModes::RELEASE) {
    if (Cache::instance) Cache::instance->Owner().DestroyNow();
    Cache& cache = SceneObject::Create("Cache").Add<Cache>();
    cache.JSONMode = mode;
    cache.ANDROID_JSON_URLS.JSON_RELEASE = server.Url("/old");
    cache.contentDeliveryRoot = server.Url("/probe");
    return cache;
  }

  /// The clock stands still during transfers, so that a busy machine cannot time them out.
  bool Await(const std::function<bool()>& condition) {
    return WaitUntil([&] {
      engine->RunFrame(Cache::instance->currentQueue > 0 ? 0 : kFrameSeconds);
      return condition();
    });
  }

  void Start(TolmJsonURLModes mode = TolmJsonURLModes::RELEASE) {
    Create(mode);
    ASSERT_TRUE(Await(Cache::StartUpCompleted));
  }

  void Download(int id) {
    Downloader::instance().AddItem(id);
    ASSERT_TRUE(Await([&] { return ContentDownloader::IsDownloaded(id); }));
  }

  static int Width(const TexturePtr& icon) { return icon ? icon->Pixels().value().width : 0; }
  int Gets(const std::string& path) {
    return std::ranges::count(server.Requests(path), "GET", &FileServer::Request::method);
  }

  FileServer server;
  std::vector<ErrorType> dialogs;
};

TEST_F(OlderCacheTest, StartsOnlineAndFilters) {
  server.SetHeader("/probe", "X-Detected-Country", "FR");
  // Film 7 is listed twice: it is shown once, loads its pictures once, and a refresh still ends.
  Publish({Film(7), Film(2, R"("ext": {"region_blacklist": ["FR"]})"),
           Film(3, R"("ext": {"emergency_hide": true})"),
           Film(4, R"("expiration_date": "2001-01-01T10:00")"),
           Film(5, R"("expiration_date": "2999-01-01", "ext": {})"),
           Film(9, R"("expiration_date": "2999-01-01")"), Film(7)});
  ReplaceFile(ContentDownloader::GetConfigFilePath(),
              R"({"contentConfiguration": [{"id": 9}, {"id": 3}, {"id": 7}]})");
  Start();
  EXPECT_THAT(Cache::availableIds(), ElementsAre(7, 9));
  EXPECT_THAT(Cache::filteredIds().value(), ElementsAre(9, 7));
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(7)), 2);
  EXPECT_EQ(Width(Cache::GetVideoDetailIcon(7)), 3);
  EXPECT_TRUE(ReadFile(Paths::Data() / "KAVRIN/downloads/data.json"));

  server.SetHeader("/old", "X-Detected-Country", "US");
  Cache::instance->RefreshCache(false);
  ASSERT_TRUE(Await([] { return !Cache::refreshing; }));
  EXPECT_THAT(Cache::availableIds(), ElementsAre(7, 2, 9));
  EXPECT_THAT(dialogs, IsEmpty());
}

TEST_F(OlderCacheTest, BrokenCataloguesGiveTheirDialogs) {
  const std::pair<const char*, std::vector<ErrorType>> cases[] = {
      {"null", {Server404, Server404}},
      {R"({"content": []})", {Server404, Server404}},
      {"<html>", {InternalError}},
      {nullptr, {NoNetwork}}};
  for (const auto& [text, expected] : cases) {
    dialogs.clear();
    text ? server.Put("/old", text) : server.Remove("/old");
    Create();
    ASSERT_TRUE(Await([&] { return !dialogs.empty(); }));
    RunSeconds(1.5);
    EXPECT_EQ(dialogs, expected);
  }
}

TEST_F(OlderCacheTest, MergesDownloadsAndShowsThemOffline) {
  Publish({Film(1), Film(2), Film(3), Film(4)});
  Start();
  for (const int id : {1, 2, 3}) Download(id);
  ReplaceFile(ContentDownloader::GetJsonPathForId(8), "{broken");

  Publish({Film(4), Film(2), Film(3, R"("expiration_date": "2001-01-01")")});
  Start();
  EXPECT_THAT(Cache::availableIds(), ElementsAre(4, 2, 1));
  EXPECT_EQ(Cache::GetVideoDataOnline(2)->local_video, "film.mp4");
  EXPECT_EQ(ReadFile(ContentDownloader::GetLocalVideoPath(2)), "video");
  EXPECT_FALSE(Downloader::instance().GetDownloaded(3));
  EXPECT_FALSE(Downloader::instance().GetSideloaded(2));
  ContentDownloader::DeleteContent(3);

  const int fetched = Gets("/images/1-main.jpg");
  server.Remove("/old");
  Start();
  EXPECT_THAT(dialogs, ElementsAre(NoNetworkWithDownloadedContent));
  EXPECT_THAT(Cache::availableIds(), ElementsAre(1, 2));
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(1)), 2);
  EXPECT_EQ(Gets("/images/1-main.jpg"), fetched);

  Start(TolmJsonURLModes::RELEASE_NONETWORK);
  Downloader::instance().DeleteDownload(1);
  EXPECT_THAT(Cache::availableIds(), ElementsAre(2));
  EXPECT_FALSE(Cache::GetVideoDataExists(1));
  // Only the catalogue forgets the film; the queries of the download code still find its record.
  EXPECT_EQ(Cache::GetVideoData(1)->id, 1);
}

TEST_F(OlderCacheTest, AFilmWhoseDownloadIsDeletedIsNotOfferedOfflineByALaterReport) {
  Publish({Film(1)});
  Start();
  Download(1);
  // A picture that cannot be had ends this start in a report, after its retries.
  Publish({Film(1), Film(5)});
  server.Remove("/images/5-main.jpg");
  Create();
  ASSERT_TRUE(Await([&] { return log.Count("Error : Server404") > 0; }));
  Downloader::instance().DeleteDownload(1);
  EXPECT_EQ(Cache::GetVideoDataOnline(1)->local_video, Cache::GetVideoDataOnline(1)->remote_video);
  ASSERT_TRUE(Await([&] { return !dialogs.empty(); }));
  EXPECT_THAT(dialogs, ElementsAre(Server404));
}

TEST_F(OlderCacheTest, DownloadsThatEndOrGoBeforeThePicturesAreListedChangeNothing) {
  Publish({Film(1), Film(2)});
  Start();
  Download(1);
  // A new start lists the films before their pictures' entries are made.
  Create();
  ASSERT_TRUE(Await([] {
    return !Cache::availableIds().empty() && !Cache::GetVideoDataExists(Cache::availableIds()[0]);
  }));
  Downloader& queue = Downloader::instance();
  EXPECT_NO_THROW(queue.UpdateCachingSystemAndSetDownload(2, OlderFilm(2)));
  EXPECT_NO_THROW(queue.DeleteDownload(1));
  ASSERT_TRUE(Await(Cache::StartUpCompleted));
  EXPECT_THAT(Cache::availableIds(), ElementsAre(1, 2));
}

TEST_F(OlderCacheTest, RenewsThePicturesOfADownloadedFilm) {
  // Fewer than four tracks, and one more in the catalogue by then than in the download.
  const auto withTracks = [&](int count) {
    std::vector<std::string> tracks;
    for (int i = 0; i < count; ++i) {
      tracks.push_back(fmt::format(R"("{}")", server.Url(fmt::format("/1/{}.ogg", i))));
      server.Put(fmt::format("/1/{}.ogg", i), "sound");
    }
    return Film(1, fmt::format(R"("cameras": [{{"video": "{}", "video_format": "mono",
        "audio": [{}]}}])",
                               server.Url("/1/film.mp4"), fmt::join(tracks, ", ")));
  };
  Publish({withTracks(2)});
  Start();
  Download(1);
  const auto home = std::filesystem::path(ContentDownloader::GetJsonPathForId(1)).parent_path();
  server.Put("/images/new.jpg", Picture(9));
  Publish({ReplaceAll(withTracks(3), "1-detail.jpg", "new.jpg")});
  Start();
  EXPECT_EQ(Width(Cache::GetVideoDetailIcon(1)), 9);
  ASSERT_TRUE(Await([] {
    return ContentDownloader::GetJsonValuesForId(1).find("\"new.jpg\"") != std::string::npos;
  }));
  EXPECT_THAT(ContentDownloader::GetJsonValuesForId(1),
              testing::HasSubstr(R"("video":"film.mp4")"));
  EXPECT_FALSE(exists(home / "1-detail.jpg"));
  EXPECT_EQ(log.Count("NOT DELETED OLD detail THUMBNAILS"), 1);
  EXPECT_EQ(log.Count("NOT DELETED OLD main THUMBNAILS"), 0);
}

TEST_F(OlderCacheTest, KeepsTheDownloadedPictureOfAFilmFromAnyFolder) {
  // Named as the download keeps it, a picture outside an "images/" folder is still the same one.
  server.Put("/pictures/1-main.jpg", Picture(4));
  Publish({ReplaceAll(Film(1), "/images/1-main.jpg", "/pictures/1-main.jpg")});
  Start();
  Download(1);
  const auto home = std::filesystem::path(ContentDownloader::GetJsonPathForId(1)).parent_path();
  const int fetched = Gets("/pictures/1-main.jpg");
  Start();
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(1)), 4);
  EXPECT_EQ(Gets("/pictures/1-main.jpg"), fetched);
  EXPECT_TRUE(exists(home / "1-main.jpg"));
}

TEST_F(OlderCacheTest, ADownloadedFilmInAFolderOfItsOwnIsSideloadedAndReadFromThere) {
  Publish({Film(1)});
  Start();
  Download(1);
  EXPECT_FALSE(Downloader::instance().GetSideloaded(1)) << "its folder is the app's own";

  // The person's own copy, whose pictures are wider than the server's.
  const std::filesystem::path own = folder / "my films/reef";
  folder.Write(own / "1-main.jpg", Picture(5));
  folder.Write(own / "1-detail.jpg", Picture(6));
  const std::string record = ContentDownloader::GetJsonValuesForId(1);
  ASSERT_THAT(record, testing::HasSubstr(R"("path":"")"));
  ReplaceFile(ContentDownloader::GetJsonPathForId(1),
              ReplaceAll(record, R"("path":"")", fmt::format(R"("path":"{}")", own.native())));
  const int fetched = Gets("/images/1-main.jpg") + Gets("/images/1-detail.jpg");

  // Offline, the film's own record is the one that names its folder.
  server.Remove("/old");
  Start();
  EXPECT_TRUE(Downloader::instance().GetSideloaded(1));
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(1)), 5);
  EXPECT_EQ(Width(Cache::GetVideoDetailIcon(1)), 6);
  EXPECT_EQ(Gets("/images/1-main.jpg") + Gets("/images/1-detail.jpg"), fetched);
}

TEST_F(OlderCacheTest, BuildsRequestsFromItsRecords) {
  Publish({Film(1)});
  Start();
  AndroidDownloadItem item(1);
  EXPECT_THAT(item.GetJavaObject().urls,
              ElementsAre(server.Url("/1/film.mp4"), server.Url("/images/1-main.jpg"),
                          server.Url("/images/1-detail.jpg")));
  item.SetNotification("Too late", std::nullopt);
  EXPECT_EQ(item.GetJavaObject().notification.value().title, "Film 1");

  const DownloadSet set(1, "host/a.png", "HTTPS://host/b.jpg", "host/c.mp4");
  EXPECT_THAT((std::vector{set.icon0.url, set.icon1.url, set.icon1.file}),
              ElementsAre("http://host/a.png", "HTTPS://host/b.jpg", "icon1.jpg"));
  EXPECT_EQ(Cache::GetVideoData(1)->local_video, "video.mp4");
  Cache::GetVideoData(1)->audio.reset();
  EXPECT_FALSE(ContentDownloader::GetLocalAudioPaths(1));
}

TEST_F(OlderCacheTest, FetchesSoundAndFindsFilmsOnTheCard) {
  server.Put("/7/streamed.ogg", "streamed");
  Publish({Film(1), Film(7, fmt::format(R"("cameras": [{{"video": "{0}/7/film.mp4",
      "video_format": "mono", "audio": ["{0}/7/near.ogg", null, "{0}/7/far.ogg", null],
      "streaming": {{"audio": [null, "{0}/7/streamed.ogg"]}}}}])",
                                        server.Url()))});
  Start();
  // A missing track keeps its place, so that each path stays with its direction.
  const auto near = ContentDownloader::GetLocalAudioPaths(7).value();
  ASSERT_EQ(near.size(), 4u);
  EXPECT_EQ(
      near[0],
      std::filesystem::path(ContentDownloader::GetLocalVideoPath(7)).replace_filename("near.ogg"));
  EXPECT_EQ(near[1], "");
  const auto streamed = ContentDownloader::GetStreamingAudioPaths(7).value();
  ASSERT_EQ(streamed.size(), 2u);
  EXPECT_EQ(streamed[0], "");

  // A service that was let go of starts again for the next request.
  ContentDownloader::DisconnectDownloadService();
  EXPECT_FALSE(ContentDownloader::IsLocalAudioDownloaded(7));
  ContentDownloader::DownloadAudio(7);
  ASSERT_TRUE(Await([&] { return ReadFile(streamed[1]) == "streamed"; }));
  EXPECT_EQ(Gets("/7/film.mp4"), 0);

  Download(1);
  EXPECT_TRUE(ContentDownloader::IsLocalAudioDownloaded(1));
  EXPECT_THAT(ContentDownloader::GetJsonPathsForLocalContent(),
              ElementsAre(ContentDownloader::GetJsonPathForId(1)));
  const auto outside = folder.Write("outside.txt", "mine");
  ContentDownloader::deleteFiles({ContentDownloader::GetLocalVideoPath(1), outside.native()});
  EXPECT_FALSE(exists(std::filesystem::path(ContentDownloader::GetLocalVideoPath(1))));
  EXPECT_TRUE(exists(outside));
  ReplaceFile(ContentDownloader::GetConfigFilePath(), "{}");
  EXPECT_EQ(ContentDownloader::GetConfigFileContents(), "{}");

  // Without a card, the films stay in the app's own folder whatever is asked.
  ContentDownloader::UseExternalStorage(true);
  EXPECT_TRUE(ContentDownloader::GetUseExternalStorage());
  EXPECT_FALSE(ContentDownloader::HasExternalStorage());
  EXPECT_FALSE(ContentDownloader::HasContentOnExternalStorage());
  const std::filesystem::path card =
      Service<DownloadRequestPlugin>::Get().getExternalStorageDirectory();
  const auto sideloaded = folder.Write(card / "KAVRIN/downloads/12/data.json", "{}");
  EXPECT_TRUE(ContentDownloader::HasExternalStorage());
  EXPECT_TRUE(ContentDownloader::HasContentOnExternalStorage());
  EXPECT_EQ(ContentDownloader::SearchForContentExternally(), sideloaded.parent_path());

  ContentDownloader::SetChildDirPrefix("film-");
  const std::filesystem::path record = ContentDownloader::GetJsonPathForId(12);
  EXPECT_EQ(record.parent_path().filename(), "film-12");
  EXPECT_THAT(record.native(), testing::StartsWith(card.native()));
  EXPECT_THROW(ContentDownloader::SetChildDirPrefix("../"), std::invalid_argument);
}

TEST_F(OlderCacheTest, TheLocalQueueTakesInWhatTheServiceReports) {
  Publish({Film(1), Film(2)});
  Start();
  Downloader& queue = Downloader::instance();
  std::vector<int> completed;
  Downloader::DownloadCompleteEvent.Subscribe(this, [&](int id) { completed.push_back(id); });

  queue.UpdateCachingSystemAndSetDownload(
      1, OlderFilm(1, R"("cameras": [{"video": "mine.mp4", "video_format": "mono"}])"));
  EXPECT_TRUE(queue.GetDownloaded(1));
  EXPECT_THAT(completed, ElementsAre(1));
  EXPECT_EQ(Cache::GetVideoDataOnline(1)->local_video, "mine.mp4");
  EXPECT_TRUE(Cache::GetVideoDataOnline(1)->contentDownloaded);

  TOLM_VIDEODATA downloaded;
  downloaded.download_video_format = "3D_TB";
  TOLM_VIDEODATA cached;
  cached.thumbnail = "http://host/a.PNG";
  cached.detailImage = "http://host/b.jpg";
  cached.download_video = "http://host/film.webm";
  Downloader::UpdateDownloadedVideoData(downloaded, cached);
  EXPECT_FALSE(downloaded.isRemoteData);
  EXPECT_EQ(downloaded.local_thumbnail, Downloader::f_icon0 + std::string(".PNG"));
  EXPECT_EQ(downloaded.local_detailImage, Downloader::f_icon1 + std::string(".jpg"));
  EXPECT_EQ(downloaded.local_video, Downloader::f_video + std::string(".webm"));
  EXPECT_EQ(downloaded.local_video_format, "3D_TB");

  queue.SetSideloaded(2);
  queue.SetSideloaded(2);
  EXPECT_TRUE(queue.GetSideloaded(2));
  EXPECT_EQ(std::ranges::count(queue.sideloaded, 2), 1);

  queue.AddItem(DownloadSet(2, "", "", ""));
  ASSERT_TRUE(Await([&] { return ContentDownloader::IsDownloaded(2); }));
  queue.OnDownloadFailed(2, "INSUFFICIENT_STORAGE");
  ASSERT_TRUE(Await([&] { return !dialogs.empty(); }));
  EXPECT_THAT(dialogs, ElementsAre(Custom));
}

TEST_F(OlderCacheTest, WithoutANetworkNothingIsAsked) {
  catalogue.network.connected = false;
  Create();
  ASSERT_TRUE(Await([&] { return !dialogs.empty(); }));
  EXPECT_THAT(dialogs, ElementsAre(NoNetwork));
  EXPECT_EQ(Cache::LastNetworkErrorState, NetworkErrorState::NoNetwork);
  EXPECT_THAT(server.Requests("/old"), IsEmpty());
}

TEST_F(OlderCacheTest, StartsSideloadedAndAnnouncesOnce) {
  Paths::Use({.data = folder / "my card/Android/data",
              .cache = Paths::Cache(),
              .assets = Paths::Assets()});
  folder.Write("my card/KAVRIN/content.json", OlderCatalogue({Film(6)}));
  Start();
  EXPECT_THAT(Cache::availableIds(), ElementsAre(6));
  EXPECT_TRUE(AndroidStagingManager::SideloadedJson);
  EXPECT_THAT(server.Requests("/old"), IsEmpty());

  TOLM_JSONDATA& document = *Cache::jsonData().front();
  document.announcement_id = 3;
  document.announcement_show = document.announcement_showOnce = true;
  Cache::instance->LoadHomeScene();
  Cache::instance->LoadHomeScene();
  EXPECT_THAT(dialogs, ElementsAre(Custom));
}

TEST_F(OlderCacheTest, ReusesAndRefreshesCachedPictures) {
  Publish({Film(1), Film(2)});
  server.Put("/images/2-main.jpg", "no picture");
  folder.Write("data/KAVRIN/downloads/icons/stray_0.jpg", "");
  Start();
  EXPECT_EQ(ReadFile(Cache::iconPath + "2_0.jpg"), "no picture");
  Start();
  EXPECT_EQ(Gets("/images/1-main.jpg"), 1);

  // A renewed picture shows at once, but only the next start caches it.
  server.Put("/images/1-main.jpg", Picture(500));
  Start();
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(1)), 500);
  EXPECT_FALSE(std::filesystem::exists(Cache::iconPath + "1_0.jpg"));
  Start();
  EXPECT_EQ(ReadFile(Cache::iconPath + "1_0.jpg"), Picture(500));

  // An answer without the picture trusts nothing that is cached: the pair is fetched again.
  EXPECT_THAT(dialogs, IsEmpty());
  server.Remove("/images/1-main.jpg");
  const int detailsFetched = Gets("/images/1-detail.jpg");
  Create();
  ASSERT_TRUE(Await([&] { return !dialogs.empty(); }));
  EXPECT_THAT(dialogs, ElementsAre(Server404));
  EXPECT_EQ(Gets("/images/1-main.jpg"), 6 + 3);
  EXPECT_EQ(Gets("/images/1-detail.jpg"), detailsFetched + 1);
  EXPECT_FALSE(std::filesystem::exists(Cache::iconPath + "1_0.jpg"));
  EXPECT_FALSE(std::filesystem::exists(Cache::iconPath + "1_1.jpg"));
}

TEST_F(OlderCacheTest, PicturesWhoseServerIsOutOfReachStayCached) {
  FileServer pictures;
  pictures.Put("/images/5-main.jpg", Picture(4));
  pictures.Put("/images/5-detail.jpg", Picture(5));
  Publish({OlderFilm(5, "", pictures.Url())});
  Start();
  ASSERT_EQ(ReadFile(Cache::iconPath + "5_0.jpg"), Picture(4));

  pictures.Stop();
  Start();
  EXPECT_EQ(ReadFile(Cache::iconPath + "5_0.jpg"), Picture(4));
  EXPECT_EQ(ReadFile(Cache::iconPath + "5_1.jpg"), Picture(5));
  EXPECT_EQ(Width(Cache::GetVideoThumbIcon(5)), 4);
}

TEST_F(OlderCacheTest, LoadsTwentyPicturesAtATimeAndReportsAMissingOne) {
  std::vector<std::string> films;
  std::vector<std::string> paths;
  for (int id = 1; id <= 13; ++id) {
    films.push_back(Film(id));
    for (const char* kind : {"main", "detail"}) {
      paths.push_back(fmt::format("/images/{}-{}.jpg", id, kind));
      server.Inject(paths.back(), {.stallAfter = 0});
    }
  }
  Publish(films);
  server.Remove(paths.back());
  Cache& cache = Create();
  ASSERT_TRUE(Await([&] { return log.Count("ALL ICONS LOADING") > 0; }));
  RunSeconds(0.3);
  EXPECT_EQ(cache.currentQueue, 20);
  for (std::size_t i = 20; i < paths.size(); ++i) EXPECT_EQ(Gets(paths[i]), 0);

  ASSERT_TRUE(Await([&] {
    server.Release();
    return !dialogs.empty() && cache.VideoIconsCached == 26;
  }));
  EXPECT_THAT(dialogs, ElementsAre(Server404));
  EXPECT_EQ(Gets(paths.back()), 6);
  EXPECT_EQ(cache.currentQueue, 0);
}

}  // namespace
}  // namespace tolm
