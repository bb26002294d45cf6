#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Downloads as the menu sees them. The component behind the static calls is made on first use and
/// keeps a local queue.
class Downloader : public Component {
 public:
  static constexpr int MAX_DISCREPANCY = 2;
  static constexpr const char* f_icon0 = "icon0";
  static constexpr const char* f_icon1 = "icon1";
  static constexpr const char* f_video = "video";
  static constexpr const char* f_data = "data.json";

  static inline std::filesystem::path downloadDirectory_path;
  static inline std::filesystem::path staging_path;

  static inline Event<int> DownloadDeletedEvent;
  static inline Event<int> DownloadCanceledEvent;
  static inline Event<int> DownloadStartedEvent;
  static inline Event<int> DownloadCompleteEvent;

  static DownloaderGlobals::DownloadState GetDownloadState(int id);
  /// From 0 to 1.
  static float GetDownloadStatus(int id);
  static int GetNumberOfCurrentlyDownloadingItems();
  /// The place in the queue of the film `idx`, counted from 0; -1 when it is not queued.
  static int GetPositionOfDownloaderIndex(int idx);
  static void CancelDownload(int id);

  static void SetWiFiOnly(bool wifiOnly);
  static bool GetWiFiOnly();

  /// Both make the component when there is none.
  static Downloader& instance();
  static void Exist();

  /// From any thread: has `action` run on the main thread in the next frame.
  void QueueAction(std::function<void()> action);

  std::vector<int> downloadQueue;
  std::map<int, bool> downloaded;  ///< False while a film is requested but not done.
  std::vector<int> sideloaded;
  int queueDiscrepancyCount = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<Downloader> live;

  std::mutex eventQueueLock;
  std::vector<std::function<void()>> eventQueue;
};

}  // namespace tolm
