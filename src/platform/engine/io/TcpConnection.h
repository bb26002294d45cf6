#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace tolm {

/// A blocking TCP connection. One thread may read while another writes, and any may close it.
class TcpConnection {
 public:
  /// Connects to a numeric IPv4 address. Throws `std::system_error`.
  TcpConnection(const std::string& ip, int port);
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  ~TcpConnection();

  bool IsConnected() const { return connected; }

  /// Waits for bytes; empty once the connection has ended. Throws `std::system_error`, which ends
  /// it too.
  std::string Read();
  /// The bytes that have come, without waiting; empty when none have, and once the connection
  /// has ended. Throws `std::system_error`, which ends it too.
  std::string ReadWaiting();
  /// Throws `std::system_error`.
  void Write(std::string_view bytes);
  /// Wakes whoever waits in `Read` or `Write`.
  void Close();

 private:
  std::string Receive(int flags);

  const int descriptor;
  std::atomic<bool> connected = true;
};

}  // namespace tolm
