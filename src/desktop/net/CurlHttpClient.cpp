/*
 * Performs blocking requests on worker threads and gives the caller an object to poll. Thread and
 * call share an `Exchange`: the thread fills in the response and then sets `done`, while dropping
 * the call sets `cancelled`, which ends the transfer.
 */
#include "desktop/net/CurlHttpClient.h"

#include <atomic>

#include "desktop/net/HttpSession.h"

namespace tolm {

/// What a call shares with its thread, so that either may end first.
struct CurlHttpClient::Exchange {
  std::atomic<bool> cancelled = false;
  std::atomic<bool> done = false;
  HttpResponse response;
};

class CurlHttpClient::Call : public HttpCall {
 public:
  ~Call() override { exchange->cancelled = true; }

  bool IsDone() const override { return exchange->done; }
  // To be read only once `IsDone` is true, as the thread may still be writing it before then.
  const HttpResponse& Response() const override { return exchange->response; }

  const std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
};

CurlHttpClient::CurlHttpClient(NetworkAccessPtr access) : access(std::move(access)) {}

CurlHttpClient::~CurlHttpClient() {
  // All are told before any is joined, so they wind down side by side when `workers` is destroyed.
  for (const Worker& worker : workers) worker.exchange->cancelled = true;
}

std::shared_ptr<HttpCall> CurlHttpClient::Send(HttpRequest request) {
  auto call = std::make_shared<Call>();
  auto run = [access = access, exchange = call->exchange, request = std::move(request)] {
    const TransferControl control{.stop = [&] { return exchange->cancelled.load(); }};
    exchange->response = HttpSession(access).Perform(request, control);
    exchange->done = true;
  };
  std::lock_guard lock(mutex);
  // Removing a worker joins its thread, which has nothing left to do once `done` is set.
  workers.remove_if([](const Worker& worker) { return worker.exchange->done.load(); });
  workers.push_back({call->exchange, std::jthread(std::move(run))});
  return call;
}

}  // namespace tolm
