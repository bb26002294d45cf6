/*
 * Declares a scene component that keeps two maps by film id and is reached through the static
 * Instance, which OnCreate sets.
 */
#pragma once

#include <unordered_map>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Each film's last download state and progress. Events feed it; a miss asks the plug-in.
class DownloadStateCache : public Component {
 public:
  static inline Ref<DownloadStateCache> Instance;

  DownloaderGlobals::DownloadState GetCachedDownloadState(int contentId);
  float GetCachedProgress(int contentId);

  // The setters change only the map and raise no event, so other listeners do not hear of the new
  // value.
  void SetCachedDownloadState(int contentId, DownloaderGlobals::DownloadState contentState);
  void SetCachedProgress(int contentId, float contentProgress);

  void DownloadStateChanged(int contentId, DownloaderGlobals::DownloadState contentState);
  void DownloadProgressChanged(int contentId, float progress);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unordered_map<int, DownloaderGlobals::DownloadState> cachedDownloadState;
  // Has no entry for a film just queued or finished, until the next query or progress event.
  std::unordered_map<int, float> cachedDownloadProgress;
};

}  // namespace tolm
