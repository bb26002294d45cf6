#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/legacy/ipc/IPCClient.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The background downloader's watchdog. This platform has no such program, so the component
/// removes its object on its first frame.
class IPCManager : public Component {
 public:
  static constexpr int MAX_UNANSWERED_HB_REQUESTS = 10;
  static constexpr const char* KAVRIN_DOWNLOADER_PROCESS_NAME = "KavrinDownloader.exe";

  std::shared_ptr<IPCClient> ipcClient;
  std::string downloaderProcessName = KAVRIN_DOWNLOADER_PROCESS_NAME;

  /// Sends heartbeats while the headset is worn, and kills a downloader that stops answering.
  Routine PingBackgroundDownloader();
  bool isDownloaderResponding() const;
  /// For the client's heartbeat event, with this component as the owner.
  void HeartbeatResponseHandler(int current, const std::vector<int>& queued,
                                const std::vector<int>& downloaded);

  // The extension of a name with ".exe" in it is dropped.
  static bool isProcessRunning(const std::string& processName);
  static void KillProcess(const std::string& processName);

  bool isKavrinDownloaderRunning() const { return isProcessRunning(downloaderProcessName); }
  void killBackgroundDownloader() const { KillProcess(downloaderProcessName); }
  void StartKavrinDownloader() {}

 private:
  void OnFirstFrame() override { Owner().Destroy(); }
  void OnDestroy() override;

  void SetPendingRequestCount(int count);

  int pendingRequestCount = 0;
  mutable std::mutex responseCountLock;  ///< The client's reader thread resets the count.
};

}  // namespace tolm
