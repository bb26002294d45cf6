/*
 * Serves files from memory over HTTP or HTTPS on loopback, and misbehaves on request. A test puts
 * files and queues mishaps per path; each request takes the next mishap, which decides the status,
 * headers and range, and then how the body is cut, stalled or slowed. Handlers run on the
 * library's threads, so the tables are guarded by one mutex, while the flags and counters that a
 * body reads as it is sent are atomic. `Stop` and `Restart` keep the tables and the port.
 */
#include "support/FileServer.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;

// The most that is handed to the connection in one write, 262144 bytes.
constexpr std::size_t kPieceBytes = 256 << 10;
constexpr std::time_t kFirstModified = 1'700'000'000;

/// A fresh certificate for 127.0.0.1 and its key. Writes the certificate to `certificateFile`.
std::pair<std::shared_ptr<X509>, std::shared_ptr<EVP_PKEY>> MakeCertificate(
    const std::filesystem::path& certificateFile) {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                      EVP_PKEY_free);
  const std::shared_ptr<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Starts an hour in the past, so that a clock slightly behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  const unsigned char host[] = "127.0.0.1";
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
  // Subject and issuer are the same, so the certificate is self-signed and a client can use the
  // file as its root.
  X509_set_issuer_name(certificate, name);
  // Clients that connect to an IP address look for it among the alternative names.
  X509_EXTENSION* hosts =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  // Adds a copy, which is why the extension is freed afterwards.
  X509_add_ext(certificate, hosts, -1);
  X509_EXTENSION_free(hosts);
  // Must come after all the fields are set, since the signature covers them.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::shared_ptr<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  return {owner, key};
}

}  // namespace

// The members after `mutex` need it held. `Put`, `Note` and `Answer`'s use of them rely on that,
// and `Put` leaves the locking to its caller.
struct FileServer::State {
  struct File {
    // Shared, so a body still being sent keeps its bytes when the file is replaced or removed.
    std::shared_ptr<const std::string> content;
    int edition = 0;
  };

  void Put(const std::string& path, std::string content) {
    // One counter serves all paths, so putting even identical content again yields a new edition
    // and thus a new ETag.
    files[path] = {std::make_shared<std::string>(std::move(content)), ++editions};
  }
  Mishap Note(const httplib::Request& request);
  void Answer(const httplib::Request& request, httplib::Response& response);
  void SendBody(const File& file, std::size_t from, std::size_t end, const Mishap& mishap,
                httplib::Response& response);
  /// On `port`, or on any when it is 0.
  void Listen(int port);

  TempFolder folder;
  std::shared_ptr<X509> certificate;  ///< With TLS.
  std::shared_ptr<EVP_PKEY> key;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::string origin;
  std::thread thread;
  std::atomic<bool> stopping = false;
  std::atomic<int> releases = 0;
  std::atomic<std::size_t> bytesSent = 0;

  std::mutex mutex;
  int editions = 0;
  std::map<std::string, File> files;
  std::map<std::string, std::map<std::string, std::string>> headers;
  std::map<std::string, std::deque<Mishap>> mishaps;
  std::map<std::string, std::vector<Request>> requests;
};

FileServer::Mishap FileServer::State::Note(const httplib::Request& request) {
  Request& noted = requests[request.path].emplace_back();
  noted = {.method = request.method, .target = request.target, .body = request.body};
  // Names are stored in lower case, so look them up that way; of a repeated header the last value
  // stays.
  for (const auto& [name, value] : request.headers) noted.headers[ToLower(name)] = value;
  // A suffix range such as "bytes=-100" arrives with -1 as its first position and is noted as 0.
  if (!request.ranges.empty()) noted.from = std::max<ssize_t>(request.ranges[0].first, 0);

  std::deque<Mishap>& planned = mishaps[request.path];
  if (planned.empty()) return {};
  const Mishap mishap = planned.front();
  planned.pop_front();
  return mishap;
}

// The lock covers the choice of answer but not the body, which the library fetches after this
// returns. A stalled download therefore does not block other requests.
void FileServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
  std::lock_guard lock(mutex);
  const Mishap mishap = Note(request);
  // Taken away from the library, which would apply them whatever we decide.
  const auto ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
  if (!mishap.redirect.empty()) return response.set_redirect(mishap.redirect);
  if (mishap.status != 0 || !files.contains(request.path)) {
    response.status = mishap.status != 0 ? mishap.status : 404;
    return response.set_content("something went wrong", "text/plain");
  }

  // Copied before `thenBecomes` takes effect: this response carries the old edition, and the next
  // request meets the new one.
  const File file = files[request.path];
  if (mishap.thenBecomes) Put(request.path, *mishap.thenBecomes);
  const std::string tag = fmt::format("\"{}\"", file.edition);
  if (!mishap.noValidators) {
    response.set_header("ETag", tag);
    // HTTP dates count whole seconds, so adding the edition gives each one a date of its own.
    response.set_header("Last-Modified", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT",
                                                     fmt::gmtime(kFirstModified + file.edition)));
  }
  response.set_header("Accept-Ranges", "bytes");
  if (!mishap.encoding.empty()) response.set_header("Content-Encoding", mishap.encoding);
  for (const auto& [name, value] : headers[request.path]) response.set_header(name, value);

  const std::size_t size = file.content->size();
  // Compared with the ETag alone, so a date in `If-Range` counts as stale and brings the whole
  // file.
  const bool stale = request.has_header("If-Range") && request.get_header_value("If-Range") != tag;
  if (ranges.empty() || mishap.ignoreRange || (stale && !mishap.ignoreIfRange)) {
    return SendBody(file, 0, size, mishap, response);
  }
  const auto [first, last] = ranges[0];
  // Of 1000 bytes, "bytes=200-299" gives 200 up to 300, "bytes=200-" gives 200 up to 1000, and
  // "bytes=-100" gives 900 up to 1000. "bytes=1000-" leaves nothing and is answered with 416.
  // Ranges after the first are ignored.
  const std::size_t from = first < 0 ? size - std::min<std::size_t>(last, size) : first;
  const std::size_t end = first < 0 || last < 0 ? size : std::min<std::size_t>(last + 1, size);
  response.status = from < end ? 206 : 416;
  if (from >= end) return response.set_header("Content-Range", fmt::format("bytes */{}", size));
  response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", from, end - 1, size));
  SendBody(file, from, end, mishap, response);
}

void FileServer::State::SendBody(const File& file, std::size_t from, std::size_t end,
                                 const Mishap& mishap, httplib::Response& response) {
  const char* type = "application/octet-stream";
  if (from == end && !mishap.chunked) return response.set_content("", type);
  // Captures copies of the file and the mishap, as it runs after `SendBody` has returned. `began`
  // remembers the releases so far, so only a later `Release` ends this body's stall.
  const auto send = [=, this, began = releases.load()](std::size_t sent, std::size_t left,
                                                       httplib::DataSink& sink) {
    while (sent == mishap.stallAfter && releases == began) {
      // Gives up when the server stops or the client has left; otherwise `Stop` would wait for
      // this thread indefinitely.
      if (stopping || !sink.is_writable()) return false;
      std::this_thread::sleep_for(2ms);
    }
    if (sent == mishap.cutAfter) return false;
    if (mishap.trickle) std::this_thread::sleep_for(*mishap.trickle);
    std::size_t count = std::min(left, mishap.trickle ? mishap.trickleBytes : kPieceBytes);
    // Pieces end exactly on a mark, as the equality tests above require. With a stall after 40 and
    // a cut after 100, it sends 40, waits for a release, sends 60 and breaks off. An unset mark
    // never compares greater.
    for (const auto& mark : {mishap.cutAfter, mishap.stallAfter}) {
      if (mark > sent) count = std::min(count, *mark - sent);
    }
    bytesSent += count;
    return sink.write(file.content->data() + from + sent, count);
  };
  if (!mishap.chunked) return response.set_content_provider(end - from, type, send);
  response.set_chunked_content_provider(type, [send, size = end - from, cut = mishap.cutAfter](
                                                  std::size_t sent, httplib::DataSink& sink) {
    // The library does not know a chunked body's length, so the end is declared here. A cut at the
    // full size goes through `send` instead, which breaks off before the closing chunk.
    if (sent < size || sent == cut) return send(sent, size - sent, sink);
    sink.done();
    return true;
  });
}

void FileServer::State::Listen(int wanted) {
  server = certificate ? std::make_unique<httplib::SSLServer>(certificate.get(), key.get())
                       : std::make_unique<httplib::Server>();
  const auto answer = std::bind_front(&State::Answer, this);
  server->Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // An idle connection would hold a thread, and hold up `Stop`.
  server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_write_timeout(60);
  // By default the library lets servers share a port, and tests run side by side. Taking the port
  // again while the last connections linger is safe: nobody else can listen on it meanwhile.
  server->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Binding here, before the thread starts, makes the port known to the constructor and lets a
  // failure be thrown to the caller.
  port = wanted == 0 ? server->bind_to_any_port("127.0.0.1")
                     : (server->bind_to_port("127.0.0.1", wanted) ? wanted : -1);
  if (port < 0) throw std::runtime_error("the port on loopback is taken");
  // The wait that follows matters: the library's `stop` acts on a running server, so an early
  // `Stop` could otherwise join a thread that goes on listening.
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::sleep_for(1ms);
}

FileServer::FileServer(Tls tls) : state(std::make_unique<State>()) {
  // Must precede `Listen`, which chooses TLS by whether a certificate exists; the origin must
  // follow it, as it needs the port.
  if (tls == Tls::On) std::tie(state->certificate, state->key) = MakeCertificate(CertificateFile());
  state->Listen(0);
  state->origin = fmt::format("{}://127.0.0.1:{}", tls == Tls::On ? "https" : "http", state->port);
}

FileServer::~FileServer() { Stop(); }

void FileServer::Stop() {
  // The flag is raised before the server is stopped, so that stalled bodies let go. It also makes
  // a second call, such as the destructor's, do nothing.
  if (state->stopping.exchange(true)) return;
  state->server->stop();
  state->thread.join();
}

void FileServer::Restart() {
  if (!state->stopping) return;
  // Takes the same port again, so addresses from `Url` stay valid.
  state->Listen(state->port);
  state->stopping = false;
}

std::string FileServer::Url(const std::string& path) const { return state->origin + path; }

std::filesystem::path FileServer::CertificateFile() const { return state->folder / "root.pem"; }

void FileServer::Put(const std::string& path, std::string content) {
  std::lock_guard lock(state->mutex);
  state->Put(path, std::move(content));
}

void FileServer::PutFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // A file at "a/b.txt" within the folder is served as "/a/b.txt".
    Put("/" + entry.path().lexically_relative(folder).native(), ReadFile(entry).value());
  }
}

void FileServer::Remove(const std::string& path) {
  std::lock_guard lock(state->mutex);
  state->files.erase(path);
}

void FileServer::SetHeader(const std::string& path, const std::string& name,
                           const std::string& value) {
  std::lock_guard lock(state->mutex);
  // Sent with the file's own responses, but not with redirects, errors or 404s.
  state->headers[path][name] = value;
}

void FileServer::Inject(const std::string& path, Mishap mishap, int times) {
  std::lock_guard lock(state->mutex);
  // Queued behind earlier mishaps for the path: with `times` at 2, two requests use it up.
  state->mishaps[path].insert(state->mishaps[path].end(), times, mishap);
}

// Frees the bodies begun so far; one begun later stalls anew until the next release.
void FileServer::Release() { ++state->releases; }

void FileServer::Heal() {
  {
    std::lock_guard lock(state->mutex);
    // Cleared before the release, so that a client which retries at once does not meet another
    // planned mishap. Bodies under way keep their copy, cuts included.
    state->mishaps.clear();
  }
  Release();
}

std::vector<FileServer::Request> FileServer::Requests(const std::string& path) const {
  std::lock_guard lock(state->mutex);
  // Returns a copy, which later requests do not change; a path never asked for gives an empty
  // list.
  return state->requests[path];
}

std::size_t FileServer::BytesSent() const { return state->bytesSent; }

}  // namespace tolm
