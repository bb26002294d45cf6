/*
 * Forwards the static download calls to the `DownloadPlugin` service, which is looked up again on
 * each call. Most answers pass through unchanged. Two calls do more: the service state is also
 * cached, and the list of downloads is parsed from text. Whether downloading or streaming is
 * possible is a question for `CapabilityChecker` instead.
 */
#include "catalogue/downloads/ContentDownloader.h"

#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/host/CapabilityChecker.h"

namespace tolm {

// Makes this component the `instance`. The static calls below do not use it, so they need no
// component.
void ContentDownloader::OnCreate() { BecomeSingleton(instance, *this); }

DownloadPlugin& ContentDownloader::GetContentDownloader() { return Service<DownloadPlugin>::Get(); }

bool ContentDownloader::PauseDownloads(bool allowBypassOfPause) {
  return GetContentDownloader().pauseDownloads(allowBypassOfPause);
}

void ContentDownloader::ResumeDownloads() { GetContentDownloader().resumeDownloads(); }

void ContentDownloader::CancelDownload(int contentId) {
  GetContentDownloader().cancelDownload(contentId);
}

ContentDownloader::DownloadState ContentDownloader::GetContentState(int contentId) {
  return GetContentDownloader().getContentState(contentId);
}

ContentDownloader::ServiceState ContentDownloader::GetServiceState() {
  const ServiceState state = GetContentDownloader().getServiceState();
  // Kept as an int in `DownloaderGlobals`, so the cache is only as fresh as the last call of this
  // method.
  DownloaderGlobals::cachedServiceState = static_cast<int>(state);
  return state;
}

float ContentDownloader::GetProgress(int contentId) {
  return GetContentDownloader().getProgress(contentId);
}

int ContentDownloader::GetDownloadCount() { return GetContentDownloader().getDownloadCount(); }

int ContentDownloader::GetPositionInQueue(int contentId) {
  return GetContentDownloader().getPositionInQueue(contentId);
}

std::vector<int> ContentDownloader::GetAllDownloads() {
  std::vector<int> ids;
  // The plug-in answers with one comma-separated text: "12,7" becomes 12 and 7, in that order.
  // Parts that do not parse as a number are skipped, so the result can be shorter than the list.
  for (const std::string& part : Split(GetContentDownloader().getAllDownloads(), ',')) {
    if (const auto id = ParseInt(part)) ids.push_back(*id);
  }
  return ids;
}

void ContentDownloader::SetDownloadOverWifiOnly(bool value) {
  GetContentDownloader().setDownloadOverWifiOnly(value);
}

bool ContentDownloader::GetDownloadOverWifiOnly() {
  return GetContentDownloader().getDownloadOverWifiOnly();
}

bool ContentDownloader::IsStreamingAudioDownloaded(int contentId) {
  return GetContentDownloader().isStreamingAudioDownloadComplete(contentId);
}

bool ContentDownloader::IsStreamingDownloadInQueue(int contentId) {
  return GetContentDownloader().isStreaming(contentId);
}

bool ContentDownloader::CanDownload() {
  // Asks the capability checker, not the plug-in, so `CapabilityChecker` must have been provided
  // as a service too.
  return Service<CapabilityChecker>::Get().TestCanDownload();
}

bool ContentDownloader::CanStream() { return Service<CapabilityChecker>::Get().TestCanStream(); }

}  // namespace tolm
