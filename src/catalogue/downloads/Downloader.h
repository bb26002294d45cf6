#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

class IPCClient;
struct DownloadSet;
struct TOLM_VIDEODATA;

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

  using DownloadEventHandler = Event<int>;
  static inline DownloadEventHandler DownloadDeletedEvent;
  static inline DownloadEventHandler DownloadCanceledEvent;
  static inline DownloadEventHandler DownloadStartedEvent;
  static inline DownloadEventHandler DownloadCompleteEvent;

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

  // The local queue, which only the older catalogue uses; it is defined with that.

  /// The background downloader's client; `IPCClient::Instance` unless one is set before first use.
  static inline std::shared_ptr<IPCClient> ipcClient;
  static IPCClient& ipcInstance();

  void AddItem(int id);
  void AddItem(int id, const std::string& icon0, const std::string& icon1,
               const std::string& video);
  void AddItem(const DownloadSet& set);
  void AddToDownloadQueue(int id);
  void DeleteDownload(int id);

  bool GetSideloaded(int id) const;
  void SetSideloaded(int id);
  bool GetDownloaded(int id) const { return downloaded.contains(id) && downloaded.at(id); }
  void SetDownloaded(int id);

  void UpdateCachingSystemAndSetDownload(int id, const std::string& serializedJSON);
  static void UpdateDownloadedVideoData(TOLM_VIDEODATA& downloadedData,
                                        const TOLM_VIDEODATA& cachedData);
  static bool CheckIfVideoExistLocally(int id);
  static void SetDownloadDataInContentLoading(int id);

  /// Brings the queue into line with the downloader's after three heartbeats that differ from it.
  Routine QueueMonitor();
  void CompareLocalAndDownloaderQueues(const std::vector<int>& downloaderItems);
  // For the client's events, with this component as the owner; any thread may call them.
  void HeartbeatResponseHandler(int current, std::vector<int> queued, const std::vector<int>& done);
  void DownloadCompletedHandler(int id);

  void OnDownloadCompleted(int contentId, bool onlyAudio);
  void OnDownloadFailed(int contentId, const std::string& error);
  void OnDownloadCanceled(int /*contentId*/) {}
  void OnServiceStateChanged(int /*state*/) {}
  void OnDownloadAdded(int /*contentId*/, int /*contentState*/) {}
  void OnProgressChanged(int /*contentId*/, float /*progress*/) {}
  void OnDownloadDeleted(int /*contendId*/) {}

  std::vector<int> downloadQueue;
  std::map<int, bool> downloaded;  ///< False while a film is requested but not done.
  std::vector<int> sideloaded;
  int queueDiscrepancyCount = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void RequestMissing();
  void AdoptDownloaderJobs();

  static inline Ref<Downloader> live;

  std::mutex eventQueueLock;
  std::vector<std::function<void()>> eventQueue;
};

}  // namespace tolm
