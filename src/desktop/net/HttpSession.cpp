/*
 * Carries out one request at a time on libcurl's multi interface. `Perform` builds a `Transfer`,
 * whose `Run` alternates between driving libcurl and asking `MustEnd` whether to give up, and then
 * sorts the result into a response and an `HttpTrouble`. Libcurl calls the static `On...`
 * functions on the same thread while it is driven, so they share the transfer's state without
 * locks. Whichever step first records an error ends the loop.
 */
#include "desktop/net/HttpSession.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>

#include "desktop/net/Address.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

// The longest wait between two looks at `stop`, which makes about 50 a second on a quiet
// connection.
constexpr int kPollMilliseconds = 20;
constexpr long kMaxRedirects = 8;
constexpr long kBufferBytes = 512 << 10;

/// One request and its answer.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const TransferControl& control,
           const NetworkAccess& access)
      : multi(multi), request(request), control(control), access(access) {
    Configure();
    curl_multi_add_handle(multi, easy);
  }
  Transfer(const Transfer&) = delete;

  // The easy handle must leave the multi handle before it is freed, and the header list must
  // outlast it because libcurl does not copy the list. Open connections stay with the multi handle
  // for the next request.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  HttpResponse Run() {
    // Starts at 1 so that libcurl is driven at least once, unless `Configure` has already refused
    // the request.
    int running = 1;
    while (running > 0 && !MustEnd()) {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // An error recorded on the way is the real cause. Libcurl would only report that a callback
    // broke off, so its result must not replace it.
    if (!response.Failed()) Conclude();
    return std::move(response);
  }

  HttpTrouble Trouble() const { return trouble; }

  std::string FinalAddress() const {
    const char* address = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
    return address ? address : request.url;
  }

 private:
  void Configure() {
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as exactly
    // the type the option expects, hence `1L`. Libcurl copies the strings, but not the body of a
    // post, which must live as long as the transfer.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy, option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    // Or a cancelled request would wait for the name server.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_BUFFERSIZE, kBufferBytes);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    set(CURLOPT_USERAGENT, ("Tolm/" + Application::Info().version).c_str());
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PREREQFUNCTION, &OnReached);
    set(CURLOPT_PREREQDATA, this);
    // This replaces the system's bundle; its folder of roots is still searched.
    if (!access.caFile.empty()) set(CURLOPT_CAINFO, access.caFile.c_str());
    // To a proxy, a loopback address would mean the proxy's own machine.
    if (Address::IsOnThisMachine(request.url)) set(CURLOPT_NOPROXY, "*");
    // A sink counts bytes for ranges, which compression would shift, so it asks for the bytes as
    // they are stored. The library decodes nothing unless told to accept an encoding.
    if (control.sink) {
      headers = curl_slist_append(headers, "Accept-Encoding: identity");
    } else {
      set(CURLOPT_ACCEPT_ENCODING, "");
    }

    if (request.method == HttpRequest::Method::Head) set(CURLOPT_NOBODY, 1L);
    if (request.method == HttpRequest::Method::Post) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      set(CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would let a value add headers of its own. `Refuse` only records the error
      // here; `Run` then ends before anything is sent.
      if (line.find_first_of("\r\n") != line.npos) Refuse("a header holds a line break");
      headers = curl_slist_append(headers, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, headers);
    // The library would open a named pipe and wait for a writer that never comes.
    if (!isWeb) {
      if (auto why = WhyNotAFile(Address::ToPathOrWeb(request.url))) Refuse(*why);
    }
  }

  bool MustEnd() {
    if (response.Failed()) return true;
    // Measured from the last progress, not from the start, so a long transfer may go on as long as
    // bytes keep coming, within the request's own timeout.
    const std::chrono::duration<float> waited = Clock::now() - progressSince;
    if (waited.count() > control.stallSeconds) {
      Fail(fmt::format("it stalled: fewer than {} bytes came in {} s", kStallBytes,
                       control.stallSeconds),
           reached ? HttpTrouble::ServerStopped : HttpTrouble::Unreachable);
    } else if (access.unplugged && isWeb) {
      Fail("there is no network", HttpTrouble::Unreachable);
    } else if (const auto asked = Clock::now(); control.stop && control.stop()) {
      Refuse("cancelled");
    } else {
      ExcuseSince(asked);
    }
    return response.Failed();
  }

  /// Time that the caller took is no slowness of the server's.
  void ExcuseSince(Clock::time_point began) { progressSince += Clock::now() - began; }

  // With pieces of 300 bytes, the first leaves the clock running and the second brings the sum to
  // 600, which passes 512 and restarts both clock and sum.
  void Count(std::size_t bytes) {
    bytesSinceProgress += static_cast<std::int64_t>(bytes);
    if (bytesSinceProgress < kStallBytes) return;
    bytesSinceProgress = 0;
    progressSince = Clock::now();
  }

  void Conclude() {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &left);
    // Without a message the transfer has no result to show, so it counts as failed.
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    ReadStatus();
    if (result != CURLE_OK) {
      Fail(errorText[0] ? errorText : curl_easy_strerror(result), TroubleOf(result));
      // Set when a redirect leads to a scheme that is not allowed, or when there are more than
      // `kMaxRedirects` of them.
      response.addressRefused =
          result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_TOO_MANY_REDIRECTS;
      // `ReadStatus` gives files a 200, which must not stand beside an error.
      if (!isWeb) response.status = 0;
    } else if (response.status >= 400) {
      Fail(fmt::format("the server answered {}", response.status), HttpTrouble::ServerError);
    }
  }

  /// Told by the library itself, so that nobody has to guess from its message.
  HttpTrouble TroubleOf(CURLcode result) const {
    switch (result) {
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_CONNECT:
        return HttpTrouble::Unreachable;
      case CURLE_OPERATION_TIMEDOUT:
        // The time limit also covers connecting, so only `reached` tells a server that fell silent
        // from one that never answered.
        return reached ? HttpTrouble::ServerStopped : HttpTrouble::Unreachable;
      case CURLE_PARTIAL_FILE:
      case CURLE_GOT_NOTHING:
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_HTTP2:
      case CURLE_HTTP2_STREAM:
        return reached && isWeb ? HttpTrouble::ServerStopped : HttpTrouble::Other;
      default:
        return HttpTrouble::Other;
    }
  }

  void ReadStatus() {
    // Files have no response code. Counting them as 200 lets their bytes pass the same test for
    // success as a web answer.
    long status = 200;
    if (isWeb) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  }

  /// The connection stands, and the request is about to go.
  static int OnReached(Transfer* self, char*, char*, int, int) {
    // Never reset, so it stays true when a redirect leads on to another host.
    self->reached = true;
    return CURL_PREREQFUNC_OK;
  }

  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, Transfer* self) {
    self->Count(count);
    const std::string_view line(bytes, count);
    self->response.AddHeaderLine(line);
    // Headers come one line at a time, and a blank one ends the head. Returning 0 in place of the
    // count makes libcurl abort. The head of a redirect passes through here too, and goes on
    // because its status is not 2xx.
    const bool headIsWhole = line == "\r\n" || line == "\n";
    return headIsWhole && !self->MayTakeBody() ? 0 : count;
  }

  /// Whether the body of the answer whose head has just come may go on. A body that is encoded in
  /// spite of the request is not the file's bytes, and so no sink gets it, not even an empty one.
  bool MayTakeBody() {
    ReadStatus();
    const std::string encoding = response.Encoding();
    if (!control.sink || response.status / 100 != 2 || encoding.empty()) return true;
    response.encodingRefused = true;
    const std::string what = fmt::format("the server sent it encoded as \"{}\"", encoding);
    return Refuse(what + ", though it was asked to send it as it is stored");
  }

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, Transfer* self) {
    const auto began = Clock::now();
    const bool taken = self->Take({bytes, count});
    // Excused before counting: `Count` may set the clock to now, and adding the time taken after
    // that would push it into the future.
    self->ExcuseSince(began);
    self->Count(count);
    return taken ? count : 0;
  }

  bool Take(std::string_view piece) {
    // A file is read in one go, without returning to `Run`.
    if (!isWeb && control.stop && control.stop()) return Refuse("cancelled");
    ReadStatus();
    // Only successful bodies reach the sink. An error page goes into `response.body` instead,
    // under the size limit.
    if (control.sink && response.status / 100 == 2) {
      return control.sink(response, piece) || Refuse("the answer was not taken");
    }
    // Checked before appending, so the body never grows past the limit, not even for a moment.
    if (response.body.size() + piece.size() > request.maxBodyBytes) {
      return Refuse(fmt::format("the answer is larger than {} bytes", request.maxBodyBytes));
    }
    response.body += piece;
    return true;
  }

  void Fail(std::string why, HttpTrouble kind) {
    response.error = std::move(why);
    trouble = kind;
  }

  /// For what no server brought about.
  bool Refuse(std::string why) {
    Fail(std::move(why), HttpTrouble::Other);
    return false;
  }

  CURLM* const multi;
  const HttpRequest& request;
  const TransferControl& control;
  const NetworkAccess& access;
  // Compared in lower case because "FILE:" is the same scheme. Whatever is not a file is treated
  // as web.
  const bool isWeb = !ToLower(request.url).starts_with("file:");
  CURL* const easy = curl_easy_init();
  curl_slist* headers = nullptr;
  // Libcurl writes here during the transfer, so it has to live as long as `easy`.
  char errorText[CURL_ERROR_SIZE] = "";
  Clock::time_point progressSince = Clock::now();
  std::int64_t bytesSinceProgress = 0;
  bool reached = false;
  HttpTrouble trouble = HttpTrouble::None;
  HttpResponse response;
};

}  // namespace

HttpSession::HttpSession(NetworkAccessPtr access) : access(std::move(access)) {
  // A local static runs once per process, even when several threads create their first session
  // together, and before any handle is made.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = {curl_multi_init(), curl_multi_cleanup};
}

HttpResponse HttpSession::Perform(const HttpRequest& request, const TransferControl& control) {
  Transfer transfer(multi.get(), request, control, *access);
  HttpResponse response = transfer.Run();
  // Both are copied out while the transfer lives, since its destructor frees the handle that holds
  // the address.
  finalAddress = transfer.FinalAddress();
  lastTrouble = transfer.Trouble();
  return response;
}

}  // namespace tolm
