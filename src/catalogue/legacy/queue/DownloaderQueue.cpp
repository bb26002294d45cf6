// The downloader's local queue.

#include <algorithm>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/ShellCalls.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/queue/DownloadSet.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"

namespace tolm {

void Downloader::AddItem(int id) { AddItem(id, "", "", ""); }

void Downloader::AddItem(const DownloadSet& set) { AddItem(set.id); }

void Downloader::AddItem(int id, const std::string&, const std::string&, const std::string&) {
  if (GetDownloaded(id)) return;
  if (TolmCaching2::GetVideoDataExists(id)) {
    Log::Info("++++++++++++ Calling download Content after adding item ++++++++++++");
    ContentDownloader::DownloadContent(id);
    AddToDownloadQueue(id);
  }
  downloaded[id] = false;
}

void Downloader::AddToDownloadQueue(int id) {
  if (std::ranges::count(downloadQueue, id) == 0) return downloadQueue.push_back(id);
  Log::Info(fmt::format("ID {} is already in the queue", id));
}

void Downloader::DeleteDownload(int id) {
  if (downloaded.contains(id)) {
    KavrinContentLoader::Instance->DeleteContent(id);
    downloaded.erase(id);
    TolmCaching2::RevertVideoData(id);
  }
  DownloadDeletedEvent.Raise(id);
}

bool Downloader::GetSideloaded(int id) const { return std::ranges::count(sideloaded, id) > 0; }

void Downloader::SetSideloaded(int id) {
  if (!GetSideloaded(id)) sideloaded.push_back(id);
}

void Downloader::SetDownloaded(int id) {
  downloaded[id] = true;
  std::erase(downloadQueue, id);
  DownloadCompleteEvent.Raise(id);
}

void Downloader::UpdateCachingSystemAndSetDownload(int id, const std::string& serializedJSON) {
  TOLM_VIDEODATA data;
  data.InitJSON(serializedJSON, false);
  TolmCaching2::SetDownloadData(id, data);
  SetDownloaded(id);
}

void Downloader::UpdateDownloadedVideoData(TOLM_VIDEODATA& downloadedData,
                                           const TOLM_VIDEODATA& cachedData) {
  downloadedData.isRemoteData = false;
  downloadedData.local_thumbnail = WithExtensionOf(f_icon0, cachedData.thumbnail.value_or(""));
  downloadedData.local_detailImage = WithExtensionOf(f_icon1, cachedData.detailImage.value_or(""));
  downloadedData.local_video = WithExtensionOf(f_video, cachedData.download_video);
  downloadedData.local_video_format = downloadedData.download_video_format;
}

bool Downloader::CheckIfVideoExistLocally(int id) {
  std::error_code missing;
  return is_regular_file(downloadDirectory_path / std::to_string(id) / f_data, missing);
}

void Downloader::SetDownloadDataInContentLoading(int id) {
  KavrinContentLoader::Instance->updateContent(id);
}

void Downloader::OnDownloadCompleted(int contentId, bool onlyAudio) {
  if (!onlyAudio) DownloadCompletedHandler(contentId);
}

void Downloader::OnDownloadFailed(int, const std::string& error) {
  ShellCalls::ShowMessage("Download Failed", error, ErrorButtonAction::OK);
}

}  // namespace tolm
