#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

struct HttpRequest {
  enum class Method { Get, Head, Post };

  std::string url;  ///< http, https or file; a redirect may lead to http and https only.
  Method method = Method::Get;
  std::map<std::string, std::string> headers;
  std::string body;
  float timeoutSeconds = 0;  ///< 0 sets no limit on the whole, but a stall still ends it.
  std::size_t maxBodyBytes = std::size_t{64} << 20;
};

struct HttpResponse {
  /// Empty on success. Set when there was no whole answer, and for a status of 400 or more.
  std::string error;
  int status = 0;                              ///< 0 without an answer; 200 for a file that exists.
  std::map<std::string, std::string> headers;  ///< Names in lower case.
  std::string body;
  /// The address, or one that it led to, is of a kind that is never followed, so that asking
  /// again is of no use.
  bool addressRefused = false;
  /// The body came compressed, or otherwise encoded, where the bytes as stored were asked for,
  /// and was not taken. A server that does so does it every time.
  bool encodingRefused = false;

  bool Failed() const { return !error.empty(); }
  /// `name` in any case.
  std::optional<std::string> Header(const std::string& name) const;
  /// The number in a header that follows the first `mark`, or that starts it; empty when there is
  /// none, or it is negative.
  std::optional<std::int64_t> HeaderNumber(const std::string& name,
                                           std::string_view mark = "") const;
  /// How the body is encoded, such as "gzip"; empty when it is the file's bytes as they are.
  std::string Encoding() const;
  /// Takes a line of the answer's head as it came. A status line starts a new head: that of the
  /// answer after a redirect.
  void AddHeaderLine(std::string_view line);
};

/// Whether a server has read the request and will never grant it, so that asking again is of no
/// use: a 4xx other than a timeout (408) or "too many requests" (429).
bool IsRefusal(int status);

/// A request under way. Dropping it cancels the request without waiting.
class HttpCall {
 public:
  virtual ~HttpCall() = default;

  virtual bool IsDone() const = 0;
  /// Only once `IsDone`.
  virtual const HttpResponse& Response() const = 0;
};

/// Requests that run in the background while a routine polls them; a `Service`.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Never waits and never throws: a bad address is a failed response.
  virtual std::shared_ptr<HttpCall> Send(HttpRequest request) = 0;
};

}  // namespace tolm
