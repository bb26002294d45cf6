#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/io/HttpClient.h"

namespace tolm {

/// Takes reports to their services on a thread of its own, and keeps them on disk until they have
/// arrived. Each service has a lane, so that one that is down holds up no other.
class Outbox {
 public:
  using Clock = std::chrono::steady_clock;

  struct Route {
    std::size_t batchSize = 1;
    Clock::duration interval{};
    /// Called on the outbox's thread. Keys are added here, so that they never reach the disk.
    std::function<HttpRequest(const std::vector<std::string>& reports)> makeRequest;
  };

  /// A lane that is this full drops its oldest reports.
  static constexpr std::size_t kMostReports = 5000;

  Outbox(std::filesystem::path folder, HttpClient& http);
  /// Tries for two seconds at most to send what is left.
  ~Outbox();

  /// Also takes up what earlier runs left in the lane; until now none of that is sent.
  void Open(const std::string& lane, Route route);
  /// `report` is one line of JSON. A lane that is not open ignores it.
  void Post(const std::string& lane, std::string report);
  /// Sends now rather than at the interval, or after the pause that follows a failure.
  void Flush();

 private:
  struct Lane {
    // Shared with the callers.
    Route route;
    std::vector<std::string> posted;

    // The thread's own.
    std::deque<std::string> waiting;
    bool loaded = false;
    bool unsaved = false;
    std::shared_ptr<HttpCall> call;
    std::size_t inFlight = 0;
    Clock::time_point due;
    Clock::duration pause{};
  };

  void Run();
  void Serve(const std::string& name, Lane& lane, bool flush);
  void Load(const std::string& name, Lane& lane) const;
  void Save(const std::string& name, Lane& lane) const;
  static void Conclude(const std::string& name, Lane& lane);

  const std::filesystem::path folder;
  HttpClient& http;

  std::mutex mutex;
  std::condition_variable wake;
  std::map<std::string, Lane> lanes;
  bool woken = false;
  bool flushAsked = false;
  std::optional<Clock::time_point> closeBy;
  std::thread thread;
};

}  // namespace tolm
