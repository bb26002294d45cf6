/*
 * Answers queries about a film's state and progress from two maps and asks the plug-in only when a
 * map has no entry. While the component is enabled, the events of DownloaderGlobals overwrite the
 * entries, so a later query gets the newest value. The two maps are filled separately: a cached
 * state does not mean that progress is cached too.
 */
#include "catalogue/downloads/DownloadStateCache.h"

#include "catalogue/downloads/Downloader.h"
#include "platform/engine/scene/Singleton.h"

namespace tolm {

using DownloadState = DownloaderGlobals::DownloadState;

void DownloadStateCache::OnCreate() { BecomeSingleton(Instance, *this); }

void DownloadStateCache::OnEnable() {
  DownloaderGlobals::Del_OnContentStateChanged.Subscribe(this,
                                                         &DownloadStateCache::DownloadStateChanged);
  DownloaderGlobals::Del_OnProgressChanged.Subscribe(this,
                                                     &DownloadStateCache::DownloadProgressChanged);
}

void DownloadStateCache::OnDisable() {
  // Must mirror OnEnable, because the events are static and outlive this component.
  DownloaderGlobals::Del_OnContentStateChanged.Unsubscribe(this);
  DownloaderGlobals::Del_OnProgressChanged.Unsubscribe(this);
}

DownloadState DownloadStateCache::GetCachedDownloadState(int contentId) {
  if (!cachedDownloadState.contains(contentId)) {
    SetCachedDownloadState(contentId, Downloader::GetDownloadState(contentId));
  }
  return cachedDownloadState[contentId];
}

float DownloadStateCache::GetCachedProgress(int contentId) {
  if (!cachedDownloadProgress.contains(contentId)) {
    SetCachedProgress(contentId, Downloader::GetDownloadStatus(contentId));
  }
  return cachedDownloadProgress[contentId];
}

void DownloadStateCache::SetCachedDownloadState(int contentId, DownloadState contentState) {
  cachedDownloadState[contentId] = contentState;
}

void DownloadStateCache::SetCachedProgress(int contentId, float contentProgress) {
  cachedDownloadProgress[contentId] = contentProgress;
}

void DownloadStateCache::DownloadStateChanged(int contentId, DownloadState contentState) {
  // The old fraction no longer holds once a film is queued again or done. With 0.4 cached,
  // SetToDownload erases it and the next GetCachedProgress asks the plug-in; the other states keep
  // it.
  if (contentState == DownloadState::Downloaded || contentState == DownloadState::SetToDownload) {
    cachedDownloadProgress.erase(contentId);
  }
  SetCachedDownloadState(contentId, contentState);
}

void DownloadStateCache::DownloadProgressChanged(int contentId, float progress) {
  SetCachedProgress(contentId, progress);
}

}  // namespace tolm
