#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/net/NetworkAccess.h"
#include "platform/engine/io/HttpClient.h"

namespace tolm {

/// A transfer stalls when it gets fewer than this many bytes in its `stallSeconds`. The stall clock
/// starts again only once this much more has come, so a server that trickles a byte every second
/// stalls as surely as one that sends nothing, while a slow but steady one goes on.
inline constexpr std::int64_t kStallBytes = 512;

/// What became of a request that failed, as far as the server is concerned.
enum class HttpTrouble {
  None,
  Unreachable,    ///< No connection was made, or there is no network.
  ServerError,    ///< The server answered with an error status.
  ServerStopped,  ///< The server was reached, but the answer never came whole.
  Other,          ///< The address, a file, the caller or the peer's certificate.
};

/// How a transfer is watched while it runs. None of the functions may throw.
struct TransferControl {
  /// Asked many times a second; true ends the transfer.
  std::function<bool()> stop;
  /// Takes the body of a successful answer piece by piece, in place of `HttpResponse::body` and
  /// with no limit on its size. It is shown the status and the headers; false ends the transfer.
  /// It gets the bytes as the server stores them, or nothing: the request asks for no encoding,
  /// and an answer that is encoded all the same fails with `HttpResponse::encodingRefused`.
  std::function<bool(const HttpResponse&, std::string_view)> sink;
  /// See `kStallBytes`. Time spent in `stop` and `sink` does not count.
  float stallSeconds = 20;
};

/// Blocking requests for one thread at a time, over connections that it keeps open. Peers are
/// verified, and a redirect can only lead to http or https. A file address that names anything
/// but a regular file is refused before it is opened.
class HttpSession {
 public:
  explicit HttpSession(NetworkAccessPtr access);

  HttpResponse Perform(const HttpRequest& request, const TransferControl& control);

  /// Where the last answer came from, after redirects.
  const std::string& FinalAddress() const { return finalAddress; }
  /// Why the last request failed; `None` when it did not.
  HttpTrouble LastTrouble() const { return lastTrouble; }

 private:
  NetworkAccessPtr access;
  std::shared_ptr<void> multi;
  std::string finalAddress;
  HttpTrouble lastTrouble = HttpTrouble::None;
};

}  // namespace tolm
