// The download bridge's requests and file calls, which only the older catalogue makes.

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/queue/AndroidDownloadItem.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

using Texts = ContentDownloader::Texts;
using TOLM_JSON::Entries;

DownloadRequestPlugin& Plugin() { return Service<DownloadRequestPlugin>::Get(); }

VideoRecordPtr Record(int id) { return TolmCaching2::GetVideoData(id); }

TOLM_VIDEODATA::Texts StreamingAudio(int id) {
  const auto& streaming = Record(id)->streaming;
  return streaming ? streaming->audio : std::nullopt;
}

/// A missing track stays in its place, as an empty text.
Texts ByDirection(const std::vector<TOLM_JSON::Text>& tracks) {
  Texts texts;
  for (const TOLM_JSON::Text& track : tracks) texts.push_back(track.value_or(""));
  return texts;
}

}  // namespace

void ContentDownloader::DownloadContent(int contentId) {
  AndroidDownloadItem item(contentId);
  DownloadContent(item);
}

void ContentDownloader::DownloadContent(AndroidDownloadItem& item) {
  Plugin().downloadContent(item.GetJavaObject());
}

void ContentDownloader::DownloadContent(AndroidDownloadItem& item, const std::string& folder) {
  Plugin().downloadContent(item.GetJavaObject(), folder);
}

void ContentDownloader::DownloadContent(int contentId, const Texts& urls) {
  DownloadContent(contentId, urls, std::nullopt, std::nullopt, std::nullopt);
}

void ContentDownloader::DownloadContent(int contentId, const Texts& urls,
                                        const OptionalText& notificationTitle,
                                        const OptionalText& notificationImage,
                                        const OptionalText& jsonToWrite) {
  AndroidDownloadItem item(contentId, urls, jsonToWrite);
  item.SetNotification(notificationTitle, notificationImage);
  DownloadContent(item);
}

void ContentDownloader::DownloadContent(int contentId, const Texts& urls, const std::string& folder,
                                        const OptionalText& jsonToWrite) {
  DownloadContent(contentId, urls, std::nullopt, std::nullopt, folder, jsonToWrite);
}

void ContentDownloader::DownloadContent(int contentId, const Texts& urls,
                                        const OptionalText& notificationTitle,
                                        const OptionalText& notificationImage,
                                        const std::string& folder,
                                        const OptionalText& jsonToWrite) {
  AndroidDownloadItem item(contentId, urls, jsonToWrite);
  item.SetNotification(notificationTitle, notificationImage);
  DownloadContent(item, folder);
}

void ContentDownloader::DownloadAudio(int contentId) {
  AndroidDownloadItem item(contentId, Entries(StreamingAudio(contentId)), std::nullopt);
  Plugin().downloadStreamingAudio(item.GetJavaObject());
}

std::optional<Texts> ContentDownloader::GetLocalAudioPaths(int contentId) {
  const auto& audio = Record(contentId)->audio;
  if (!audio) return std::nullopt;
  return Plugin().getLocalAudioPaths(contentId, ByDirection(*audio));
}

std::optional<Texts> ContentDownloader::GetStreamingAudioPaths(int contentId) {
  const auto audio = StreamingAudio(contentId);
  if (!audio) return std::nullopt;
  return Plugin().getStreamingAudioPaths(contentId, ByDirection(*audio));
}

Texts ContentDownloader::GetJsonValuesForLocalContent() {
  Texts texts = Plugin().getJsonValuesForLocalContent();
  for (const std::string& text : texts) Log::Info("json=" + text);
  return texts;
}

bool ContentDownloader::deleteFile(const std::string& file) { return Plugin().deleteFile(file); }

void ContentDownloader::deleteFiles(const Texts& files) { Plugin().deleteFiles(files); }

void ContentDownloader::DeleteContent(int contentId) { Plugin().deleteContent(contentId); }

bool ContentDownloader::HasContentOnExternalStorage() {
  return Plugin().HasContentOnExternalStorage(true);
}

std::string ContentDownloader::SearchForContentExternally() {
  return Plugin().SearchForContentExternally(true);
}

void ContentDownloader::UseExternalStorage(bool value) { Plugin().useExternalStorage(value); }

bool ContentDownloader::GetUseExternalStorage() { return Plugin().getUseExternalStorage(); }

bool ContentDownloader::HasExternalStorage() { return Plugin().hasExternalStorage(); }

void ContentDownloader::SetRootDirName(const std::string& dir) { Plugin().setDirectoryName(dir); }

void ContentDownloader::SetChildDirPrefix(const std::string& prefix) {
  Plugin().setDirPrefix(prefix);
}

std::vector<int> ContentDownloader::UpdateAllThumbnails(const std::string& onlineJsonRaw) {
  return Plugin().updateAllThumbnails(onlineJsonRaw);
}

void ContentDownloader::DisconnectDownloadService() { Plugin().disconnectDownloadService(); }

int ContentDownloader::GetActiveDownload() { return Plugin().getActiveDownload(); }

bool ContentDownloader::IsDownloaded(int contentId) { return Plugin().isDownloaded(contentId); }

bool ContentDownloader::IsLocalAudioDownloaded(int contentId) {
  return Plugin().isLocalAudioDownloadComplete(contentId);
}

std::string ContentDownloader::GetLocalVideoPath(int contentId) {
  return Plugin().getLocalVideoPath(contentId, Record(contentId)->video.value_or(""));
}

Texts ContentDownloader::GetJsonPathsForLocalContent() {
  return Plugin().getJsonsForLocalContent(TolmCaching2::availableIds());
}

std::string ContentDownloader::GetJsonPathForId(int contentId) {
  return Plugin().getJsonForId(contentId);
}

std::string ContentDownloader::GetJsonValuesForId(int contentId) {
  return Plugin().getJsonValuesForId(contentId);
}

std::string ContentDownloader::GetConfigFileContents() { return Plugin().getConfigFileContents(); }

std::string ContentDownloader::GetConfigFilePath() { return Plugin().getConfigFilePath(); }

}  // namespace tolm
