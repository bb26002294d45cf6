/*
 * Asks the background downloader for a heartbeat about twice a second and kills its process when
 * too many requests stay unanswered. The ping routine raises the pending count and the response
 * handler, called on the client's reader thread, sets it back to 0, so responseCountLock guards
 * it. While the headset is off, the connection is closed and nothing is sent.
 */
#include "catalogue/legacy/ipc/IPCManager.h"

#include <filesystem>

#include "catalogue/legacy/ShellCalls.h"
#include "catalogue/legacy/records/Dates.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Processes.h"

namespace tolm {
namespace {

std::string WithoutExtension(const std::string& processName) {
  // "Tool.EXE" gives "Tool", while "tool.v2" stays whole, as a dot alone does not mark an
  // extension here.
  if (ToLower(processName).find(".exe") == std::string::npos) return processName;
  return std::filesystem::path(processName).stem();
}

}  // namespace

void IPCManager::OnDestroy() {
  if (!ipcClient) return;
  // Unsubscribing waits for a running handler, so none is left using this object afterwards.
  ipcClient->UnsubscribeToHeartbeatResponseEvent(this);
  ipcClient->Stop();
  ipcClient = nullptr;
}

bool IPCManager::isDownloaderResponding() const {
  std::lock_guard lock(responseCountLock);
  return pendingRequestCount < MAX_UNANSWERED_HB_REQUESTS;
}

void IPCManager::SetPendingRequestCount(int count) {
  std::lock_guard lock(responseCountLock);
  pendingRequestCount = count;
}

Routine IPCManager::PingBackgroundDownloader() {
  SetPendingRequestCount(0);
  while (true) {
    if (ShellCalls::IsHeadsetOff()) {
      if (ipcClient && ipcClient->isConnected()) ipcClient->Stop();
      co_await Seconds(1);
      // Skips the counting too, so time with the headset off never looks like silence.
      continue;
    }
    if (ipcClient) {
      ipcClient->RequestHeartbeat();
      std::lock_guard lock(responseCountLock);
      ++pendingRequestCount;
    }
    co_await Seconds(0.5f);
    if (isDownloaderResponding()) continue;
    if (isKavrinDownloaderRunning()) killBackgroundDownloader();
    // Done whether or not a process was found, so the downloader gets a full round of requests
    // before it is judged again.
    SetPendingRequestCount(0);
  }
}

void IPCManager::HeartbeatResponseHandler(int, const std::vector<int>&, const std::vector<int>&) {
  // One answer clears the whole count, however many requests were pending.
  SetPendingRequestCount(0);
}

bool IPCManager::isProcessRunning(const std::string& processName) {
  return !Processes::Named(WithoutExtension(processName)).empty();
}

void IPCManager::KillProcess(const std::string& processName) {
  const std::string name = WithoutExtension(processName);
  for (const int id : Processes::Named(name)) {
    Log::Info(fmt::format("Killing {} at {}", name, LocalTimeText()));
    Processes::Kill(id);
  }
}

}  // namespace tolm
