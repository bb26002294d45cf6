// Requests, answers and what the last answer tells.

#include <algorithm>

#include "catalogue/legacy/ipc/IPCClient.h"
#include "platform/engine/core/Log.h"

namespace tolm {

using namespace IPCMessaging;

namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

int CurrentId(const IPC_HeartbeatResponse& answer) {
  return answer.downloading ? answer.downloading->setID : -1;
}

// Does nothing for an owner without a handler, so subscribing can call it first to replace an old
// one.
void Drop(auto& handlers, const void* owner) {
  std::erase_if(handlers, [&](const auto& entry) { return entry.first == owner; });
}

/// Takes a copy, because a handler may unsubscribe.
void Raise(auto handlers, const auto&... arguments) {
  // As this walks a copy, a handler that is removed during the round is still called in it, and
  // one that is added waits for the next.
  for (const auto& [owner, handler] : handlers) handler(arguments...);
}

}  // namespace

void IPCClient::RequestHeartbeat() { Send(IPC_RequestHeartbeat()); }

void IPCClient::RequestVideoSet(const std::string& jsonData, const std::string& targetPath) {
  Send(IPC_RequestVideo(jsonData, targetPath));
}

void IPCClient::RequestCancel(int id) {
  {
    std::lock_guard lock(lastResponseLock);
    // Takes effect before the downloader answers, so GetProgress and GetCurrentJobs stop naming
    // the film as current at once. A film that is only queued stays listed until the next answer.
    if (lastResponse && CurrentId(*lastResponse) == id) lastResponse->downloading.reset();
  }
  Send(IPC_CancelVideoRequest(id));
}

// Runs on the reader thread. The command is looked at before the text is parsed as a heartbeat;
// other commands and damaged texts are logged and leave the last answer as it was.
void IPCClient::Handle(const std::string& text) {
  IPC_HeartbeatResponse answer;
  try {
    const auto message = IPC_BaseMessage::Parse(text);
    if (!message) return;
    if (message->command != MESSAGE_CONSTANTS::HEARTBEAT) return Log::Info("Received: " + text);
    answer = IPC_HeartbeatResponse::Parse(text);
  } catch (const std::exception& error) {
    return Log::Info(
        fmt::format("Invalid message format. Received: {}. Reason: {}", text, error.what()));
  }
  TakeAnswer(answer);
}

void IPCClient::TakeAnswer(const IPC_HeartbeatResponse& answer) {
  // Held while the handlers run, so that unsubscribing on another thread waits for them. The lock
  // is recursive, which lets a handler query the client from within the call.
  std::lock_guard lock(lastResponseLock);
  for (const int id : answer.downloaded) {
    // Only an id that is new since the previous answer counts as completed. A first answer listing
    // 3 and 5 raises nothing; a second with 3, 5 and 8 raises the event for 8.
    if (lastResponse && !Holds(lastResponse->downloaded, id)) Raise(downloadCompletedEvent, id);
  }
  // Replaced after the completion events, which need the old list. Their handlers therefore still
  // query the previous answer, while the heartbeat handlers below see the new one.
  lastResponse = answer;
  Raise(heartbeatResponseEvent, CurrentId(answer), answer.queuedToDownload, answer.downloaded);
}

// Gives a copy, so each caller works on one consistent answer without holding the lock.
IPC_HeartbeatResponse IPCClient::LastAnswer() const {
  std::lock_guard lock(lastResponseLock);
  return lastResponse.value_or(IPC_HeartbeatResponse());
}

// The current download is looked at first, then the queue, then the finished films. With 4
// downloading, 6 queued and 2 downloaded, film 4 gives its own progress, 6 gives 0, 2 gives 1 and
// 9 gives -1.
float IPCClient::GetProgress(int id) const {
  const IPC_HeartbeatResponse answer = LastAnswer();
  if (answer.downloading && answer.downloading->setID == id) return answer.downloading->progress;
  if (Holds(answer.queuedToDownload, id)) return 0;
  return Holds(answer.downloaded, id) ? 1 : -1;
}

// This is the id of the film as a float, not how far it has got.
float IPCClient::GetCurrentDownload() const { return static_cast<float>(CurrentId(LastAnswer())); }

bool IPCClient::IsQueued(int id) const { return Holds(LastAnswer().queuedToDownload, id); }

bool IPCClient::IsCompleted(int id) const { return Holds(LastAnswer().downloaded, id); }

std::vector<int> IPCClient::GetCurrentJobs() const {
  const IPC_HeartbeatResponse answer = LastAnswer();
  std::vector<int> jobs = answer.QueuedToDownload();
  // With 4 downloading and 6 and 7 queued, the result is 4, 6, 7.
  if (answer.downloading) jobs.insert(jobs.begin(), answer.downloading->setID);
  return jobs;
}

void IPCClient::SubscribeToHeartbeatResponseEvent(const void* owner,
                                                  HeartbeatResponseEvent handler) {
  std::lock_guard lock(lastResponseLock);
  // Dropping and adding happen under one lock, so no event falls between the old handler and the
  // new.
  Drop(heartbeatResponseEvent, owner);
  heartbeatResponseEvent.emplace_back(owner, std::move(handler));
}

void IPCClient::SubscribeToDownloadCompletedEvent(const void* owner,
                                                  DownloadCompletedEvent handler) {
  std::lock_guard lock(lastResponseLock);
  Drop(downloadCompletedEvent, owner);
  downloadCompletedEvent.emplace_back(owner, std::move(handler));
}

void IPCClient::UnsubscribeToHeartbeatResponseEvent(const void* owner) {
  // Once this returns on another thread, no call to the handler is under way, and the owner may
  // go. Within a handler the lock is already held by the same thread, so there is no wait.
  std::lock_guard lock(lastResponseLock);
  Drop(heartbeatResponseEvent, owner);
}

void IPCClient::UnsubscribeToDownloadCompletedEvent(const void* owner) {
  std::lock_guard lock(lastResponseLock);
  Drop(downloadCompletedEvent, owner);
}

}  // namespace tolm
