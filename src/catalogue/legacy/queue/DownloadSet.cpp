#include "catalogue/legacy/queue/DownloadSet.h"

#include <filesystem>

#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

DownloadItem Item(const std::string& name, const std::string& url) {
  return {.url = ToLower(url).starts_with("http") ? url : "http://" + url,
          .file = Downloader::staging_path / WithExtensionOf(name, url)};
}

}  // namespace

std::string WithExtensionOf(const std::string& name, const std::string& url) {
  return name + std::filesystem::path(url).extension().native();
}

DownloadSet::DownloadSet(int uuid, const std::string& icon0url, const std::string& icon1url,
                         const std::string& videoUrl)
    : icon0(Item(Downloader::f_icon0, icon0url)),
      icon1(Item(Downloader::f_icon1, icon1url)),
      video(Item(Downloader::f_video, videoUrl)),
      id(uuid),
      state(DownloaderGlobals::DownloadState::Downloading),
      data(TolmCaching2::GetVideoData(uuid)) {
  data->local_video = WithExtensionOf(Downloader::f_video, videoUrl);
  data->local_video_format = data->download_video_format;
  data->local_thumbnail = WithExtensionOf(Downloader::f_icon0, icon0url);
  data->local_detailImage = WithExtensionOf(Downloader::f_icon1, icon1url);
}

}  // namespace tolm
