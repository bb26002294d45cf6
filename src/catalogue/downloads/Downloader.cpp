/*
 * Passes the static calls on to ContentDownloader and turns its states into the app's. The
 * component is made by instance() or Exist() when none is live, and a second copy destroys itself.
 * Other threads hand it work through QueueAction, which OnFrame then runs.
 */
#include "catalogue/downloads/Downloader.h"

#include <utility>

#include "catalogue/downloads/ContentDownloader.h"
#include "platform/engine/core/Log.h"

namespace tolm {

DownloaderGlobals::DownloadState Downloader::GetDownloadState(int id) {
  using enum DownloaderGlobals::DownloadState;
  switch (ContentDownloader::GetContentState(id)) {
    case ContentDownloader::DownloadState::DOWNLOADING:
      return Downloading;
    case ContentDownloader::DownloadState::QUEUED:
      return SetToDownload;
    case ContentDownloader::DownloadState::DOWNLOADED_WITH_UPDATE:
      return DownloadedWithUpdate;
    case ContentDownloader::DownloadState::DOWNLOADED:
      return Downloaded;
    // Other plug-in states count as NotDownloaded; Canceling and Error never come from here.
    default:
      return NotDownloaded;
  }
}

float Downloader::GetDownloadStatus(int id) { return ContentDownloader::GetProgress(id); }

int Downloader::GetNumberOfCurrentlyDownloadingItems() {
  return ContentDownloader::GetDownloadCount();
}

int Downloader::GetPositionOfDownloaderIndex(int idx) {
  return ContentDownloader::GetPositionInQueue(idx);
}

void Downloader::CancelDownload(int id) {
  // Listeners hear Canceling before the plug-in is asked, so that its answer, which brings the
  // real state, comes later and is not overwritten.
  DownloadCanceledEvent.Raise(id);
  DownloaderGlobals::Del_OnContentStateChanged.Raise(id,
                                                     DownloaderGlobals::DownloadState::Canceling);
  ContentDownloader::CancelDownload(id);
  std::erase(instance().downloadQueue, id);
}

void Downloader::SetWiFiOnly(bool wifiOnly) {
  Log::Info(fmt::format("++++++++++++ Wifi only set to : {} +++++++++++++++++++",
                        wifiOnly ? "TRUE" : "FALSE"));
  ContentDownloader::SetDownloadOverWifiOnly(wifiOnly);
}

bool Downloader::GetWiFiOnly() { return ContentDownloader::GetDownloadOverWifiOnly(); }

Downloader& Downloader::instance() {
  Exist();
  return *live;
}

void Downloader::Exist() {
  if (!live) live = SceneObject::Create("_Downloader").Add<Downloader>();
}

void Downloader::OnCreate() {
  downloadDirectory_path = std::filesystem::path("downloads") / "videos";
  // A second component leaves before it can replace `live` or be kept across scenes.
  if (live && live.Get() != this) return Destroy();
  live = this;
  Owner().KeepAcrossScenes();
}

void Downloader::QueueAction(std::function<void()> action) {
  std::lock_guard lock(eventQueueLock);
  eventQueue.push_back(std::move(action));
}

void Downloader::OnFrame() {
  std::unique_lock lock(eventQueueLock);
  // The list is taken whole and the lock released before any action runs. An action may thus call
  // QueueAction itself without a deadlock, and what it adds waits for the next frame.
  const auto actions = std::exchange(eventQueue, {});
  lock.unlock();
  for (const auto& action : actions) Guarded(*this, action);
}

}  // namespace tolm
