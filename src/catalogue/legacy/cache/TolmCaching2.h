#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/legacy/records/TOLM_JSONDATA.h"
#include "catalogue/loader/LoadingType.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/io/HttpClient.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

enum class NetworkErrorState { NoNetwork, NoJson, None };

/// The addresses of one platform's catalogues.
struct TolmJsonUrls {
  std::string JSON_RELEASE;
  std::string JSON_STAGING_PUBLIC;
  std::string JSON_STAGING_INTERNAL;
};

/// A film with its thumbnail and its detail picture, each null until it is loaded.
struct TOLM_VideoIcon {
  TexturePtr icon0;
  TexturePtr icon1;
  VideoRecordPtr data;
};

/// The older catalogue: fetches or sideloads a document, merges it with the downloaded films and
/// keeps their pictures. Its routines run side by side on the main thread.
class TolmCaching2 : public Component {
 public:
  /// Runs a routine beside its caller, and keeps the verdict that it leaves, if any.
  struct ResultRoutine {
    using Verdict = std::shared_ptr<std::optional<bool>>;
    using Target = std::function<Routine(Verdict)>;

    ResultRoutine(Component& owner, const Target& target) : routine(owner.Start(target(result))) {}

    const Verdict result = std::make_shared<std::optional<bool>>();
    const RoutineHandle routine;
  };

  static inline Ref<TolmCaching2> instance;
  using RefreshCacheEventHandler = Event<>;
  static inline RefreshCacheEventHandler RefreshCacheEvent;
  static inline NetworkErrorState LastNetworkErrorState = NetworkErrorState::None;
  static inline std::string downloadPath;
  static inline std::string iconPath;
  /// The viewer's country; empty until the service names one.
  static inline std::string Region;
  static inline bool suppressErrors = false;
  static inline bool refreshing = false;
  static inline bool NetworkActive = false;

  TolmJsonURLModes JSONMode = TolmJsonURLModes::RELEASE_NONETWORK;
  TolmJsonUrls PC_JSON_URLS;
  TolmJsonUrls PS4_JSON_URLS;
  TolmJsonUrls ANDROID_JSON_URLS;
  TolmJsonUrls GEARVR_JSON_URLS;
  /// Asked for the viewer's country when the catalogue's own answer does not name it.
  std::string contentDeliveryRoot;
  /// Shown in place of a picture that cannot be decoded.
  TexturePtr texTemplate;

  int VideoCount = 0;        ///< Picture loads that the last merge expects.
  int VideoIconsCached = 0;  ///< Those that have ended since, with or without a picture.
  int maxIconDownload = 20;
  int currentQueue = 0;

  /// The catalogue, then the downloaded films.
  static std::vector<DocumentPtr>& jsonData() { return instance->documents; }
  static std::map<int, TOLM_VideoIcon>& videoIcons() { return instance->icons; }
  /// The films to show, and those of them that the plug-in's config file lists.
  static std::vector<int> availableIds() { return instance ? instance->shown : std::vector<int>(); }
  static std::optional<std::vector<int>> filteredIds();
  static void SetAvailableIds(std::vector<int> ids) { instance->shown = std::move(ids); }
  static void SetFilteredIds(std::vector<int> ids) { instance->filtered = std::move(ids); }
  static bool StartUpCompleted() { return instance->startupComplete; }

  /// The catalogue's address, chosen at first use.
  static const std::string& jsonRoute();
  static void SetJsonRoute(std::string address) { route = std::move(address); }
  static std::string CurrentSDCardPath();

  static bool GetVideoDataExists(int id) { return instance && instance->icons.contains(id); }
  // These four throw for an unknown film. The first prefers the record of its download.
  static VideoRecordPtr GetVideoData(int id);
  static VideoRecordPtr GetVideoDataOnline(int id) { return videoIcons().at(id).data; }
  static TexturePtr GetVideoThumbIcon(int id) { return videoIcons().at(id).icon0; }
  static TexturePtr GetVideoDetailIcon(int id) { return videoIcons().at(id).icon1; }

  static void RemoveVideo(int id);
  /// After a download was deleted.
  static void RevertVideoData(int id);
  /// After a download has finished.
  static void SetDownloadData(int id, const TOLM_VIDEODATA& data);

  void RefreshCache(bool _suppressErrors);
  /// Shows the catalogue's announcement, if one is due, and goes to the menu.
  void LoadHomeScene();

  /// Whether the picture at `iconLink` is another than the downloaded one named `iconLocal`.
  static bool CompareIcons(const std::string& iconLink, const std::string& iconLocal);
  static std::string getFileNameFromURL(const std::string& url);
  static std::string getUrlFromString(const std::string& link);

 private:
  enum class Source { Fetched, Sideloaded };

  void OnCreate() override;
  void OnFrame() override;

  // Getting the catalogue.
  Routine Load(bool maySideload);
  Routine StartCaching();
  Routine GrabSideloadContent(std::string address);
  void ReadCatalogue(const std::string& bytes, Source source);
  Routine ReportError(ErrorType type);
  Routine _RefreshCache();
  static Routine Ask(HttpRequest::Method method, std::string url, HttpResponse& response,
                     std::optional<float> timeout = std::nullopt);

  // Merging it with the downloads.
  Routine SetupDownloadedJson();
  Routine MergeDownloadAndLiveJSONData(bool downloadOnly);
  void MergeFilm(TOLM_VIDEODATA& film);
  void AppendUnlistedDownloads();
  Routine GetFilteredIds();
  bool IsShown(int id) const;
  void ForgetDownload(int id);
  void DropFromDownloadList(int id);

  // The pictures. `iconNum` is 0 for the thumbnail and 1 for the detail picture.
  void FindCachedIcons();
  Routine DownloadJSONIcons();
  void LoadFromNetwork(const TOLM_VIDEODATA& film);
  void LoadDownloadedIcons(TOLM_VIDEODATA& film);
  bool LoadDownloadedIcon(const TOLM_VIDEODATA& film, const std::filesystem::path& folder,
                          int iconNum);
  void RequestChangedIcons(TOLM_VIDEODATA& film, const std::filesystem::path& folder);
  Routine LoadCachedIcons(VideoRecordPtr film);
  Routine ImageChanged(int id, std::string url, int iconNum, ResultRoutine::Verdict verdict);
  Routine LoadImage(std::string url, int id, int iconNum);
  Routine TakeImage(std::string bytes, std::string url, int id, int iconNum);
  static std::filesystem::path CachedIcon(int id, int iconNum);
  std::set<int>& CachedIds(int iconNum) { return iconNum == 0 ? cachedIcons0 : cachedIcons1; }

  static inline std::string route;

  std::vector<DocumentPtr> documents;
  std::map<int, TOLM_VideoIcon> icons;
  std::vector<int> shown;
  std::optional<std::vector<int>> filtered;
  std::string configFile;
  std::map<int, bool> emergency_hide;
  bool startupComplete = false;
  int checkPermissions = 0;

  DocumentPtr downloadList = std::make_shared<TOLM_JSONDATA>();
  std::map<int, VideoRecordPtr> downloadedIds;
  // The names of the downloaded files, by film.
  std::map<int, std::string> downloadedMainList;
  std::map<int, std::string> downloadedDetailList;
  std::map<int, std::string> local_videos;
  std::map<int, TOLM_VIDEODATA::Texts> local_audios;

  std::set<int> cachedIcons0;
  std::set<int> cachedIcons1;
};

}  // namespace tolm
