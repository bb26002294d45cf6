#pragma once

#include <string>

#include "platform/engine/core/Event.h"

namespace tolm {

/// The download states and events that the rest of the app goes by. Main thread only.
struct DownloaderGlobals {
  enum class DownloadState {
    Downloading,
    SetToDownload,  ///< Waiting in the queue.
    Canceling,      ///< Asked to stop; the plug-in has not answered yet.
    NotDownloaded,
    Error,
    DownloadedWithUpdate,
    Downloaded,
  };

  struct Summary {
    int id = 0;
    int contentState = 0;
    float progress = 0;
  };

  /// The last answer of `ContentDownloader::GetServiceState`.
  static inline int cachedServiceState = -1;

  /// A `ContentDownloader::ServiceState`, as a number.
  static inline Event<int> Del_OnServiceStateChanged;
  // The first argument of the others is the film's id.
  static inline Event<int, DownloadState> Del_OnContentStateChanged;
  static inline Event<int, float> Del_OnProgressChanged;
  /// With the reason, such as "INSUFFICIENT_STORAGE".
  static inline Event<int, const std::string&> Del_OnDownloadFailed;
  static inline Event<int> Del_OnStreamReady;
};

}  // namespace tolm
