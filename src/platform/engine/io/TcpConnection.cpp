/*
 * Opens a stream socket and moves bytes through it with blocking calls. `Open` makes the
 * descriptor that the constructor keeps and the destructor closes. Both reads go through
 * `Receive`, which shares `connected` with `Close`: whichever clears it first decides how the end
 * is told.
 */
#include "platform/engine/io/TcpConnection.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tolm {
namespace {

constexpr std::size_t kBufferBytes = 10240;
constexpr int kConnectSeconds = 5;

/// The limit holds for connecting too; 0 is none.
void LimitSending(int descriptor, int seconds) {
  const timeval limit{.tv_sec = seconds};
  setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

int Open(const std::string& ip, int port) {
  const sockaddr_in peer{.sin_family = AF_INET,
                         .sin_port = htons(static_cast<std::uint16_t>(port)),
                         .sin_addr = {inet_addr(ip.c_str())}};
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category());
  LimitSending(descriptor, kConnectSeconds);
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    // `close` may overwrite `errno`, so the reason for the failed connect is kept first.
    const int error = errno;
    close(descriptor);
    throw std::system_error(error, std::generic_category());
  }
  LimitSending(descriptor, 0);
  return descriptor;
}

}  // namespace

TcpConnection::TcpConnection(const std::string& ip, int port) : descriptor(Open(ip, port)) {}

TcpConnection::~TcpConnection() { close(descriptor); }

std::string TcpConnection::Read() { return Receive(0); }

std::string TcpConnection::ReadWaiting() { return Receive(MSG_DONTWAIT); }

std::string TcpConnection::Receive(int flags) {
  char buffer[kBufferBytes];
  const ssize_t count = TEMP_FAILURE_RETRY(recv(descriptor, buffer, sizeof buffer, flags));
  if (count > 0) return std::string(buffer, count);
  // Finding nothing to read yet is not an end, so `connected` stays true.
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && (flags & MSG_DONTWAIT)) return {};
  // Zero bytes mean that the peer has finished, which is no error. Only a failure that finds the
  // flag still true throws; later ones, and those after `Close`, return empty.
  if (connected.exchange(false) && count < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return {};
}

void TcpConnection::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        TEMP_FAILURE_RETRY(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (count < 0) throw std::system_error(errno, std::generic_category());
    // `send` may take only a part: if 4 of 10 bytes go, the next round sends the other 6.
    bytes.remove_prefix(count);
  }
}

void TcpConnection::Close() {
  // Cleared before the shutdown, so that a reader woken by it returns empty rather than throws.
  connected = false;
  // The descriptor stays ours until the destructor: other threads may still be using its number.
  shutdown(descriptor, SHUT_RDWR);
}

}  // namespace tolm
