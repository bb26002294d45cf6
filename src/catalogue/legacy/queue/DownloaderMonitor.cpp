// Keeps the local queue and the background downloader's in line.

#include <algorithm>
#include <utility>

#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/ipc/IPCClient.h"
#include "platform/engine/core/Log.h"

namespace tolm {

IPCClient& Downloader::ipcInstance() {
  if (!ipcClient) ipcClient = IPCClient::Instance();
  return *ipcClient;
}

void Downloader::OnDestroy() {
  ipcInstance().UnsubscribeToDownloadCompletedEvent(this);
  ipcInstance().UnsubscribeToHeartbeatResponseEvent(this);
}

void Downloader::HeartbeatResponseHandler(int current, std::vector<int> queued,
                                          const std::vector<int>&) {
  if (current != -1) queued.insert(queued.begin(), current);
  QueueAction([this, jobs = std::move(queued)] { CompareLocalAndDownloaderQueues(jobs); });
}

void Downloader::DownloadCompletedHandler(int id) {
  QueueAction([id] { SetDownloadDataInContentLoading(id); });
}

void Downloader::CompareLocalAndDownloaderQueues(const std::vector<int>& downloaderItems) {
  const bool same = std::ranges::is_permutation(downloadQueue, downloaderItems);
  queueDiscrepancyCount = same ? 0 : queueDiscrepancyCount + 1;
}

Routine Downloader::QueueMonitor() {
  while (true) {
    if (queueDiscrepancyCount > MAX_DISCREPANCY) {
      const int jobs = ipcInstance().GetNumberOfCurrentJobs();
      if (jobs < std::ssize(downloadQueue)) {
        RequestMissing();
      } else if (jobs > std::ssize(downloadQueue)) {
        AdoptDownloaderJobs();
      }
      queueDiscrepancyCount = 0;
      co_await Seconds(3);
    }
    co_await NextFrame();
  }
}

void Downloader::RequestMissing() {
  Log::Info("downloader queue missing requests.");
  const IPCClient& client = ipcInstance();
  // A copy, because the calls below may change the queue.
  for (const int id : std::vector(downloadQueue)) {
    if (client.IsQueued(id) || client.GetCurrentDownload() == id || client.IsCompleted(id))
      continue;
    Log::Info(fmt::format(
        "Could not find ID {} in the heartbeat message. Check if it's already downloaded", id));
    if (CheckIfVideoExistLocally(id)) {
      SetDownloadDataInContentLoading(id);
    } else {
      Log::Info(fmt::format("Video {} could not be found locally. Sending request again", id));
      AddItem(id);
    }
  }
}

void Downloader::AdoptDownloaderJobs() {
  Log::Info("Updating local queue based on downloader queue.");
  for (const int id : ipcInstance().GetCurrentJobs()) {
    if (std::ranges::count(downloadQueue, id) == 0) downloadQueue.push_back(id);
    downloaded[id] = false;
  }
}

}  // namespace tolm
