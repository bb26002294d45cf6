#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "desktop/net/NetworkAccess.h"
#include "platform/engine/io/HttpClient.h"

namespace tolm {

/// Runs each request on a thread of its own. Any thread may send; its end cancels what is left.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(NetworkAccessPtr access = std::make_shared<NetworkAccess>());
  ~CurlHttpClient() override;

  std::shared_ptr<HttpCall> Send(HttpRequest request) override;

 private:
  struct Exchange;
  class Call;
  struct Worker {
    std::shared_ptr<Exchange> exchange;
    std::jthread thread;
  };

  NetworkAccessPtr access;
  std::mutex mutex;
  std::list<Worker> workers;
};

}  // namespace tolm
