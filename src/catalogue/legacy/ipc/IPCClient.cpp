// The connection and its threads.

#include "catalogue/legacy/ipc/IPCClient.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "catalogue/legacy/records/Dates.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

// Also about the longest that a sleeping reader takes to notice a closed connection, and so part
// of what Stop waits for.
constexpr auto kPollInterval = std::chrono::milliseconds(100);

}  // namespace

std::shared_ptr<IPCClient> IPCClient::Instance() {
  static const auto instance = std::make_shared<IPCClient>();
  return instance;
}

IPCClient::IPCClient(int downloaderPort) : downloaderPort(downloaderPort) {
  try {
    Connect(false);
  } catch (const std::exception& error) {
    // Failing to connect does not fail the construction; a later Send tries again in the
    // background.
    client = nullptr;
    Log::Info(fmt::format("Could not connect to Background Downloader. Reason: {}", error.what()));
  }
}

IPCClient::~IPCClient() {
  {
    std::lock_guard lock(sendLock);
    // Set first, so that ConnectAsync starts no further thread. Clearing connectionThread then
    // joins an attempt under way, and only after that does Stop run; the other way round, the
    // attempt could open a connection after Stop had finished.
    ending = true;
  }
  connectionThread = {};
  Stop();
}

bool IPCClient::isConnected() const {
  std::lock_guard lock(sendLock);
  return client && client->IsConnected();
}

void IPCClient::Connect(bool force) {
  // Stop takes this lock again on the same thread, which is why it is recursive. instanceLock
  // comes before sendLock wherever both are held.
  std::lock_guard whole(instanceLock);
  if (force) Log::Info("Forcing connection.");
  if (!force && isConnected()) return;
  Stop();
  try {
    const auto connection = std::make_shared<TcpConnection>(ip, downloaderPort);
    std::lock_guard lock(sendLock);
    // The reader owns a share of its connection, so the connection stays valid for it when
    // `client` is replaced.
    tRead = std::jthread([this, connection] { Read(connection); });
    client = connection;
  } catch (const std::system_error& error) {
    Log::Info(fmt::format("Connection to background downloader failed at socket level. Reason {}",
                          error.what()));
    std::lock_guard lock(sendLock);
    client = nullptr;
  } catch (const std::exception& error) {
    Log::Info(fmt::format("Connection to background downloader failed. Reason {}", error.what()));
  }
}

void IPCClient::ConnectAsync(bool force) {
  std::lock_guard lock(sendLock);
  // exchange() sets the flag and gives its old value, so calls during an attempt return at once
  // and their `force` is dropped.
  if (ending || std::exchange(connecting, true)) return;
  Log::Info(LocalTimeText() + ": Starting new thread to connect");
  // The assignment joins the previous thread under sendLock. That cannot deadlock: `connecting`
  // was false, so that thread has already been through its own use of the lock.
  connectionThread = std::jthread([this, force] {
    Connect(force);
    std::lock_guard done(sendLock);
    connecting = false;
  });
}

void IPCClient::Stop() {
  std::lock_guard whole(instanceLock);
  std::jthread writers;
  {
    std::lock_guard lock(sendLock);
    if (client) client->Close();
    // The newest writer is taken out under the lock but joined when `writers` goes out of scope,
    // after sendLock is free and before instanceLock is.
    writers = std::move(tWrite);
  }
  tRead = {};
}

void IPCClient::Send(const IPCMessaging::IIPC_Message& message) {
  std::unique_lock lock(sendLock);
  if (!client || !client->IsConnected()) {
    // ConnectAsync takes sendLock itself, and a std::mutex must not be locked twice by one thread.
    lock.unlock();
    // Connecting clears away what is left of the old connection.
    return ConnectAsync(true);
  }
  // Moving tWrite into the new thread leaves it empty, so the assignment has nothing to join and
  // the caller does not wait for earlier writes.
  tWrite = std::jthread([previous = std::move(tWrite), connection = client,
                         line = message.ToJson() + "\n"]() mutable {
    previous = {};
    try {
      // Checked after the wait for the previous writer, since the connection may have closed by
      // then; the message is then dropped.
      if (connection->IsConnected()) connection->Write(line);
    } catch (const std::exception& error) {
      Log::Info(fmt::format("Could not send request to the Background Downloader. Reason: {}",
                            error.what()));
    }
  });
}

void IPCClient::Read(const std::shared_ptr<TcpConnection>& connection) {
  while (connection->IsConnected()) {
    try {
      std::string text;
      for (std::string bytes; !(bytes = connection->ReadWaiting()).empty();) {
        std::ranges::replace_if(
            bytes, [](char c) { return c & 0x80; }, '?');
        text += bytes;
      }
      // What one poll gathers is one message: the downloader answers a heartbeat at a time.
      if (!text.empty()) Handle(text);
    } catch (const std::exception& error) {
      // An exception loses what this poll had gathered, but the loop goes on for as long as the
      // connection is up.
      Log::Info(fmt::format("Could not read from network stream. Reason {}", error.what()));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace tolm
