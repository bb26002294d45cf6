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

  using OnServiceStateChanged = Event<int>;
  using OnContentChange = Event<int, DownloadState>;
  using OnProgressChanged = Event<int, float>;
  using OnDownloadFailed = Event<int, const std::string&>;
  using OnContentWithId = Event<int>;

  /// A `ContentDownloader::ServiceState`, as a number.
  static inline OnServiceStateChanged Del_OnServiceStateChanged;
  // The first argument of the others is the film's id.
  static inline OnContentChange Del_OnContentStateChanged;
  static inline OnProgressChanged Del_OnProgressChanged;
  /// With the reason, such as "INSUFFICIENT_STORAGE".
  static inline OnDownloadFailed Del_OnDownloadFailed;
  static inline OnContentWithId Del_OnStreamReady;
};

}  // namespace tolm
