/*
 * Declares one class that gives the catalogue static calls for downloads and also receives
 * messages as a component. Calls go out through the private accessor to the plug-in service, and
 * messages come back through `OnMessage`. Films are named by an integer `contentId` throughout.
 * The first group of calls controls and queries the queue; the later group starts downloads and
 * deals with stored files, paths and JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Messages.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/host/DownloadPlugin.h"

namespace tolm {

// A forward declaration is enough, as the item is only taken by reference.
class AndroidDownloadItem;

/// The bridge to the download plug-in. Its static calls work without the component, which turns
/// the plug-in's messages into the events of `DownloaderGlobals`; the component's object must be
/// named `DownloadPlugin::kReceiver`.
class ContentDownloader : public Component, public MessageReceiver {
 public:
  using DownloadState = DownloadPlugin::ContentState;
  using ServiceState = DownloadPlugin::ServiceState;

  // Set in `OnCreate`. It is inline, so this header is its one definition.
  static inline Ref<ContentDownloader> instance;

  /// Answers whether this call paused them.
  static bool PauseDownloads(bool allowBypassOfPause);
  static void ResumeDownloads();
  static void CancelDownload(int contentId);

  static DownloadState GetContentState(int contentId);
  // Besides answering, this stores the state in `DownloaderGlobals::cachedServiceState`.
  static ServiceState GetServiceState();
  static float GetProgress(int contentId);
  static int GetDownloadCount();
  /// Counted from 0; -1 for a film that is not queued.
  static int GetPositionInQueue(int contentId);
  /// The finished, running and queued films.
  static std::vector<int> GetAllDownloads();

  static void SetDownloadOverWifiOnly(bool value);
  static bool GetDownloadOverWifiOnly();

  // Reports a finished streaming download, whereas the next call asks whether the film is being
  // streamed.
  static bool IsStreamingAudioDownloaded(int contentId);
  static bool IsStreamingDownloadInQueue(int contentId);

  // This and `CanStream` ask the `CapabilityChecker` service, so they say nothing about a
  // particular film.
  static bool CanDownload();
  static bool CanStream();

  // For the older catalogue, and defined with it; `DownloadRequestPlugin` explains them.
  using Texts = std::vector<std::string>;
  using OptionalText = std::optional<std::string>;

  static void DownloadContent(int contentId);
  static void DownloadContent(AndroidDownloadItem& item);
  static void DownloadContent(AndroidDownloadItem& item, const std::string& folder);
  static void DownloadContent(int contentId, const Texts& urls);
  // The number of arguments picks the overload, since plain text converts to `OptionalText`. With
  // five arguments the third is the notification title; with four it is the folder. Leaving one
  // out can therefore turn a title into a folder without a compile error.
  static void DownloadContent(int contentId, const Texts& urls,
                              const OptionalText& notificationTitle,
                              const OptionalText& notificationImage,
                              const OptionalText& jsonToWrite);
  static void DownloadContent(int contentId, const Texts& urls, const std::string& folder,
                              const OptionalText& jsonToWrite);
  // Here the folder comes fifth, after the notification texts.
  static void DownloadContent(int contentId, const Texts& urls,
                              const OptionalText& notificationTitle,
                              const OptionalText& notificationImage, const std::string& folder,
                              const OptionalText& jsonToWrite);
  static void DownloadAudio(int contentId);

  // The optional can tell no answer from an empty list, so test it before use. The same holds for
  // the streaming paths.
  static std::optional<Texts> GetLocalAudioPaths(int contentId);
  static std::optional<Texts> GetStreamingAudioPaths(int contentId);
  static Texts GetJsonValuesForLocalContent();
  static bool deleteFile(const std::string& file);
  static void deleteFiles(const Texts& files);
  static void DeleteContent(int contentId);
  static bool HasContentOnExternalStorage();
  static std::string SearchForContentExternally();
  static void UseExternalStorage(bool value);
  static bool GetUseExternalStorage();
  static bool HasExternalStorage();
  static void SetRootDirName(const std::string& dir);
  static void SetChildDirPrefix(const std::string& prefix);
  static std::vector<int> UpdateAllThumbnails(const std::string& onlineJsonRaw);
  static void DisconnectDownloadService();
  static int GetActiveDownload();
  static bool IsDownloaded(int contentId);
  static bool IsLocalAudioDownloaded(int contentId);
  static std::string GetLocalVideoPath(int contentId);
  static Texts GetJsonPathsForLocalContent();
  static std::string GetJsonPathForId(int contentId);
  static std::string GetJsonValuesForId(int contentId);
  static std::string GetConfigFileContents();
  static std::string GetConfigFilePath();

  // Not static, unlike the calls above: messages need a live component to reach.
  bool OnMessage(const std::string& method, const std::string& text) override;

 private:
  void OnCreate() override;

  // Returns a reference to the provided service, so callers do not own it.
  static DownloadPlugin& GetContentDownloader();
};

}  // namespace tolm
