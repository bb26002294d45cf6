// Where each film's two pictures come from: its download, the cache or the network.

#include <algorithm>
#include <cstring>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "platform/host/DownloadRequestPlugin.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

std::string AddressOf(const TOLM_VIDEODATA& film, int iconNum) {
  return (iconNum == 0 ? film.thumbnail : film.detailImage).value_or("");
}

bool IsFile(const fs::path& path) {
  std::error_code missing;
  return fs::is_regular_file(path, missing);
}

}  // namespace

fs::path TolmCaching2::CachedIcon(int id, int iconNum) {
  return fmt::format("{}/{}_{}.jpg", iconPath, id, iconNum);
}

void TolmCaching2::FindCachedIcons() {
  constexpr std::string_view kThumbnail = "_0.jpg";
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(iconPath, missing)) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(kThumbnail)) continue;
    const auto id = ParseInt(name.substr(0, name.size() - kThumbnail.size()));
    if (!id) continue;
    cachedIcons0.insert(*id);
    if (IsFile(CachedIcon(*id, 1))) {
      cachedIcons1.insert(*id);
    } else {
      Log::Warning(fmt::format("Missing detail image for {}", *id));
    }
  }
}

Routine TolmCaching2::DownloadJSONIcons() {
  icons.clear();
  // An error report puts a new list in place of the documents while this routine waits; the walk
  // goes on through the list as it was.
  const std::vector<DocumentPtr> walked = documents;
  for (const DocumentPtr& document : walked) {
    for (std::size_t i = 0; i < document->videoData.size(); ++i) {
      const VideoRecordPtr film = document->videoData[i];
      if (icons.contains(film->id)) continue;
      icons[film->id].data = film;
      if (film->contentDownloaded) {
        LoadDownloadedIcons(*film);
      } else if (cachedIcons0.contains(film->id) && cachedIcons1.contains(film->id)) {
        auto load = LoadCachedIcons(film);
        co_await load;
      } else {
        LoadFromNetwork(*film);
      }
      co_await EndOfFrame();
    }
  }
  Log::Info("ALL ICONS LOADING");
  while (currentQueue > 0) co_await NextFrame();
  co_await EndOfFrame();
  startupComplete = true;
}

void TolmCaching2::LoadFromNetwork(const TOLM_VIDEODATA& film) {
  for (const int iconNum : {0, 1}) Start(LoadImage(AddressOf(film, iconNum), film.id, iconNum));
}

Routine TolmCaching2::LoadCachedIcons(VideoRecordPtr film) {
  std::optional<bool> changed[2];
  for (int iconNum = 0; iconNum < 2; ++iconNum) {
    const ResultRoutine check(*this, std::bind_front(&TolmCaching2::ImageChanged, this, film->id,
                                                     AddressOf(*film, iconNum), iconNum));
    co_await check.routine;
    changed[iconNum] = *check.result;
  }
  const bool stale = changed[0] && changed[1] && (*changed[0] || *changed[1]);
  for (int iconNum = 0; iconNum < 2; ++iconNum) {
    const fs::path file = CachedIcon(film->id, iconNum);
    if (stale) {
      std::error_code ignored;
      // The ids stay listed, so the new pictures are cached only by the next start.
      fs::remove(file, ignored);
    }
    Start(LoadImage(stale ? AddressOf(*film, iconNum) : FileAddress(file), film->id, iconNum));
  }
}

Routine TolmCaching2::ImageChanged(int id, std::string url, int iconNum,
                                   ResultRoutine::Verdict verdict) {
  std::error_code error;
  const fs::path file = CachedIcon(id, iconNum);
  const std::uintmax_t size = fs::exists(file, error) ? fs::file_size(file, error) : 0;
  if (error) {
    Log::Info("IMAGE CHANGED EXCEPTION " + error.message());
    co_return;
  }
  HttpResponse response;
  auto head = Ask(HttpRequest::Method::Head, url, response);
  co_await head;
  // Without an answer there is no verdict, so that a server out of reach does not empty the cache.
  // An answer that names no length, an error included, counts as a length of 0.
  if (response.status == 0) co_return;
  const int length =
      response.Failed() ? 0 : ParseInt(response.Header("Content-Length").value_or("")).value_or(0);
  *verdict = std::cmp_not_equal(size, length);
}

void TolmCaching2::LoadDownloadedIcons(TOLM_VIDEODATA& film) {
  int started = 0;
  try {
    const fs::path folder =
        fs::path(ContentDownloader::GetJsonPathForId(film.id)).parent_path() / film.path;
    // On the desktop the app's own folder has no "Android" in its path.
    const bool ours =
        folder.native().find("Android") != std::string::npos || IsInside(folder, Paths::Data());
    if (folder.is_absolute() && !ours) {
      Log::Info("sideloaded " + folder.relative_path().native());
      Downloader::instance().SetSideloaded(film.id);
    }
    bool changed = false;
    for (; started < 2; ++started) changed = LoadDownloadedIcon(film, folder, started) || changed;
    if (changed) RequestChangedIcons(film, folder);
  } catch (const std::exception& error) {
    Log::Info(fmt::format("++++DOWNLOAD JSON ICONS+++{}", error.what()));
    // A refresh waits for two loads of every film.
    VideoIconsCached += 2 - started;
  }
}

/// Answers whether the picture has changed since the film was downloaded.
bool TolmCaching2::LoadDownloadedIcon(const TOLM_VIDEODATA& film, const fs::path& folder,
                                      int iconNum) {
  const std::string address = AddressOf(film, iconNum);
  const std::string& name = (iconNum == 0 ? downloadedMainList : downloadedDetailList).at(film.id);
  const fs::path file = folder / name;
  const bool present = IsFile(file) && (iconNum == 0 || !address.empty());
  // By its name alone, a picture from anywhere but an "images/" folder would always seem changed.
  const bool changed =
      present && CompareIcons(address, name) &&
      file != Service<DownloadRequestPlugin>::Get().getLocalVideoPath(film.id, address);
  if (changed && ContentDownloader::deleteFile(file)) {
    Log::Info(fmt::format("NOT DELETED OLD {} THUMBNAILS", iconNum == 0 ? "main" : "detail"));
  }
  Start(LoadImage(present && !changed ? FileAddress(file) : address, film.id, iconNum));
  return changed;
}

void TolmCaching2::RequestChangedIcons(TOLM_VIDEODATA& film, const fs::path& folder) {
  // The new record must go on naming the video and sound files that are already there.
  const auto keepFile = [](TOLM_JSON::Text& address, const std::string& name) {
    address = getUrlFromString(*address) + "/" + name;
  };
  if (!TOLM_JSON::IsBlank(film.video)) keepFile(film.video, local_videos.at(film.id));
  // Only as far as both lists go: failing here would leave the old picture deleted and the new
  // one never asked for. A track that the download lacks keeps its address.
  const TOLM_VIDEODATA::Texts& kept = local_audios.at(film.id);
  const std::size_t tracks =
      std::min({film.audio ? film.audio->size() : 0, kept ? kept->size() : 0, std::size_t{4}});
  for (std::size_t i = 0; i < tracks; ++i) {
    if (TOLM_JSON::IsBlank((*film.audio)[i])) continue;
    keepFile((*film.audio)[i], (*kept)[i].value_or(""));
  }
  ContentDownloader::DownloadContent(film.id, {AddressOf(film, 0), AddressOf(film, 1)},
                                     folder.native(), film.ToJSONString(false));
}

bool TolmCaching2::CompareIcons(const std::string& iconLink, const std::string& iconLocal) {
  try {
    return !iconLink.empty() && iconLink != iconLocal && iconLocal != getFileNameFromURL(iconLink);
  } catch (const std::out_of_range& error) {
    Log::Info(error.what());
    return false;
  }
}

std::string TolmCaching2::getFileNameFromURL(const std::string& url) {
  constexpr std::string_view kImages = "images/";
  const char* found = strcasestr(url.c_str(), kImages.data());
  return url.substr((found ? found - url.c_str() : 0) + kImages.size());
}

std::string TolmCaching2::getUrlFromString(const std::string& link) {
  const std::size_t last = link.rfind('/');
  return last == std::string::npos ? "" : link.substr(0, last);
}

}  // namespace tolm
