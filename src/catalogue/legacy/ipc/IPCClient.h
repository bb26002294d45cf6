#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/legacy/ipc/IPCMessaging.h"
#include "platform/engine/io/TcpConnection.h"

namespace tolm {

/// Talks to the background downloader on this machine, and keeps its last answer.
///
/// Any thread may use it. Handlers run on the reader thread; they may query and send, but must
/// neither stop nor connect the client, nor wait for the main thread.
class IPCClient {
 public:
  static constexpr const char* ip = "127.0.0.1";
  static constexpr int port = 39000;

  /// `currentId` is -1 when nothing is being downloaded.
  using HeartbeatResponseEvent =
      std::function<void(int currentId, std::vector<int> queuded, std::vector<int> downloaded)>;
  using DownloadCompletedEvent = std::function<void(int id)>;

  static std::shared_ptr<IPCClient> Instance();

  /// Makes one attempt to connect.
  explicit IPCClient(int downloaderPort = port);
  ~IPCClient();

  bool isConnected() const;
  void Connect(bool force);
  void ConnectAsync(bool force);
  /// Closes the connection and waits for its threads to end.
  void Stop();

  void RequestHeartbeat();
  void RequestVideoSet(const std::string& jsonData, const std::string& targetPath);
  void RequestCancel(int id);
  /// Without a connection the message is dropped, and one is made in the background.
  void Send(const IPCMessaging::IIPC_Message& message);

  // From the last answer. The first two give -1 for what it does not mention.
  float GetProgress(int id) const;
  float GetCurrentDownload() const;
  bool IsQueued(int id) const;
  bool IsCompleted(int id) const;
  /// The current download, then the queue.
  std::vector<int> GetCurrentJobs() const;
  int GetNumberOfCurrentJobs() const { return static_cast<int>(GetCurrentJobs().size()); }

  // An owner has one handler for each event. Unsubscribing waits for a call that is under way.
  void SubscribeToHeartbeatResponseEvent(const void* owner, HeartbeatResponseEvent handler);
  void SubscribeToDownloadCompletedEvent(const void* owner, DownloadCompletedEvent handler);
  void UnsubscribeToHeartbeatResponseEvent(const void* owner);
  void UnsubscribeToDownloadCompletedEvent(const void* owner);

 private:
  template <class Handler>
  using Handlers = std::vector<std::pair<const void*, Handler>>;

  void Read(const std::shared_ptr<TcpConnection>& connection);
  void Handle(const std::string& text);
  void TakeAnswer(const IPCMessaging::IPC_HeartbeatResponse& answer);
  /// An empty answer until one has come.
  IPCMessaging::IPC_HeartbeatResponse LastAnswer() const;

  const int downloaderPort;

  mutable std::recursive_mutex lastResponseLock;  ///< Guards these three.
  std::optional<IPCMessaging::IPC_HeartbeatResponse> lastResponse;
  Handlers<HeartbeatResponseEvent> heartbeatResponseEvent;
  Handlers<DownloadCompletedEvent> downloadCompletedEvent;

  std::recursive_mutex instanceLock;  ///< Held for the whole of connecting or stopping.
  std::jthread tRead;

  mutable std::mutex sendLock;  ///< Guards the rest; never held while waiting.
  std::shared_ptr<TcpConnection> client;
  std::jthread tWrite;  ///< The newest writer. Each joins the one before, which keeps the order.
  std::jthread connectionThread;
  bool connecting = false;
  bool ending = false;
};

}  // namespace tolm
