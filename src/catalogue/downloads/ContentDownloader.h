#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Messages.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/host/DownloadPlugin.h"

namespace tolm {

/// The bridge to the download plug-in. Its static calls work without the component, which turns
/// the plug-in's messages into the events of `DownloaderGlobals`; the component's object must be
/// named `DownloadPlugin::kReceiver`.
class ContentDownloader : public Component, public MessageReceiver {
 public:
  using DownloadState = DownloadPlugin::ContentState;
  using ServiceState = DownloadPlugin::ServiceState;

  static inline Ref<ContentDownloader> instance;

  /// Answers whether this call paused them.
  static bool PauseDownloads(bool allowBypassOfPause);
  static void ResumeDownloads();
  static void CancelDownload(int contentId);

  static DownloadState GetContentState(int contentId);
  static ServiceState GetServiceState();
  static float GetProgress(int contentId);
  static int GetDownloadCount();
  /// Counted from 0; -1 for a film that is not queued.
  static int GetPositionInQueue(int contentId);
  /// The finished, running and queued films.
  static std::vector<int> GetAllDownloads();

  static void SetDownloadOverWifiOnly(bool value);
  static bool GetDownloadOverWifiOnly();

  static bool IsStreamingAudioDownloaded(int contentId);
  static bool IsStreamingDownloadInQueue(int contentId);

  static bool CanDownload();
  static bool CanStream();

  bool OnMessage(const std::string& method, const std::string& text) override;

 private:
  void OnCreate() override;

  static DownloadPlugin& GetContentDownloader();
};

}  // namespace tolm
