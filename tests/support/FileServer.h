#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolm {

/// A web server on loopback that serves files from memory, with ranges and validators, and
/// misbehaves on request. Paths start with '/'. Any thread may use it.
class FileServer {
 public:
  enum class Tls { Off, On };

  struct Request {
    std::string method;
    std::string target;                          ///< With the query.
    std::map<std::string, std::string> headers;  ///< Names in lower case.
    std::string body;
    std::size_t from = 0;  ///< Where its range starts.
  };

  /// What goes wrong with one answer. Byte counts are of that answer's body.
  struct Mishap {
    int status = 0;  ///< Answered in place of the file.
    std::string redirect;
    std::optional<std::size_t> cutAfter;
    std::optional<std::size_t> stallAfter;  ///< Until `Release`, or until the client leaves.
    /// Sends the body `trickleBytes` at a time, each after this pause.
    std::optional<std::chrono::milliseconds> trickle;
    std::size_t trickleBytes = 1;
    bool chunked = false;  ///< Sends no length, and leaves the last chunk out of a cut.
    bool ignoreRange = false;
    bool ignoreIfRange = false;
    bool noValidators = false;  ///< Names the edition by neither ETag nor Last-Modified.
    /// Sent as its Content-Encoding whatever was asked for, as by a store that keeps the file so.
    /// The body is sent as it is.
    std::string encoding;
    std::optional<std::string> thenBecomes;  ///< The file's content for later requests.
  };

  explicit FileServer(Tls tls = Tls::Off);
  ~FileServer();

  std::string Url(const std::string& path = "") const;
  /// The root to trust, with `Tls::On`.
  std::filesystem::path CertificateFile() const;

  /// New content gets a new ETag and a later Last-Modified.
  void Put(const std::string& path, std::string content);
  /// Puts every file below `folder`.
  void PutFolder(const std::filesystem::path& folder);
  void Remove(const std::string& path);
  /// Sends this header with the file at `path`.
  void SetHeader(const std::string& path, const std::string& name, const std::string& value);

  /// Spoils the next `times` answers for the path, after those that are already spoilt.
  void Inject(const std::string& path, Mishap mishap, int times = 1);
  /// Lets the answers that stall now go on.
  void Release();
  /// Forgets the mishaps still to come, and releases the answers that stall.
  void Heal();
  /// Refuses connections from now on.
  void Stop();
  /// Listens again on the same port, after `Stop`.
  void Restart();

  std::vector<Request> Requests(const std::string& path) const;
  /// Of all bodies together.
  std::size_t BytesSent() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace tolm
