/*
 * Moves reports from callers to their services, mirroring those still waiting in one file per
 * lane. Open, Post and Flush only change shared fields under the mutex and wake the thread; Run
 * does the file and network work outside the lock. In each round Serve takes over what was posted,
 * concludes a finished call, starts the next batch and saves changes. A lane has at most one call
 * at a time, and its reports stay in the queue while it runs.
 */
#include "desktop/telemetry/Outbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;

constexpr Outbox::Clock::duration kFirstPause = 1s;
constexpr Outbox::Clock::duration kLongestPause = 5min;
constexpr float kRequestSeconds = 30;

}  // namespace

Outbox::Outbox(std::filesystem::path folder, HttpClient& http)
    : folder(std::move(folder)), http(http), thread(&Outbox::Run, this) {}

Outbox::~Outbox() {
  {
    std::lock_guard lock(mutex);
    closeBy = Clock::now() + 2s;
    flushAsked = woken = true;
  }
  wake.notify_one();
  thread.join();
}

void Outbox::Open(const std::string& lane, Route route) {
  std::lock_guard lock(mutex);
  // Opening a lane twice keeps the first route, so the thread can read the route without the lock.
  lanes.try_emplace(lane, Lane{.route = std::move(route)});
  woken = true;
  wake.notify_one();
}

void Outbox::Post(const std::string& lane, std::string report) {
  std::lock_guard lock(mutex);
  const auto found = lanes.find(lane);
  if (found == lanes.end()) return;
  found->second.posted.push_back(std::move(report));
  woken = true;
  wake.notify_one();
}

void Outbox::Flush() {
  std::lock_guard lock(mutex);
  flushAsked = woken = true;
  wake.notify_one();
}

void Outbox::Run() {
  for (bool sending = false;;) {
    std::vector<std::pair<const std::string, Lane>*> open;
    std::unique_lock lock(mutex);
    // Nothing signals that a call is done or a lane is due, so the thread polls, and more often
    // while a call is running.
    wake.wait_for(lock, sending ? 10ms : 250ms, [this] { return woken; });
    woken = false;
    const bool flush = std::exchange(flushAsked, false);
    const auto deadline = closeBy;
    // Map nodes keep their addresses and no lane is ever removed, so these pointers stay valid
    // after the unlock.
    for (auto& entry : lanes) open.push_back(&entry);
    lock.unlock();

    sending = false;
    for (auto* entry : open) {
      Serve(entry->first, entry->second, flush);
      sending |= entry->second.call != nullptr;
    }
    // When closing, a failed call leaves its lane without one, so the thread ends without waiting
    // for the retry.
    if (deadline && (!sending || Clock::now() > *deadline)) return;
  }
}

void Outbox::Serve(const std::string& name, Lane& lane, bool flush) {
  if (!lane.loaded) Load(name, lane);
  {
    std::lock_guard lock(mutex);
    lane.unsaved |= !lane.posted.empty();
    std::ranges::move(lane.posted, std::back_inserter(lane.waiting));
    lane.posted.clear();
  }
  for (; lane.waiting.size() > kMostReports; lane.waiting.pop_front()) {
    // The oldest reports are the ones in flight. Counting them off here keeps Conclude from
    // erasing newer reports that were not part of the call.
    if (lane.inFlight > 0) --lane.inFlight;
  }

  if (lane.call && lane.call->IsDone()) Conclude(name, lane);
  const Clock::time_point now = Clock::now();
  if (flush) lane.due = now;

  // An empty lane starts a new interval. A filled one stays due after a success, so a backlog of
  // 120 reports at 50 a batch goes out as 50, 50 and 20 without pauses.
  if (!lane.call && now >= lane.due && lane.waiting.empty()) lane.due = now + lane.route.interval;
  if (!lane.call && now >= lane.due && !lane.waiting.empty()) {
    lane.inFlight = std::min(lane.route.batchSize, lane.waiting.size());
    HttpRequest request = lane.route.makeRequest(
        {lane.waiting.begin(), lane.waiting.begin() + static_cast<std::ptrdiff_t>(lane.inFlight)});
    request.method = HttpRequest::Method::Post;
    request.timeoutSeconds = kRequestSeconds;
    lane.call = http.Send(std::move(request));
  }
  if (lane.unsaved) Save(name, lane);
}

void Outbox::Conclude(const std::string& name, Lane& lane) {
  const auto call = std::exchange(lane.call, nullptr);
  const std::size_t count = std::exchange(lane.inFlight, 0);
  const HttpResponse& response = call->Response();

  // Only the status is logged: an error text may quote the address, which can hold a secret.
  if (response.Failed() && !IsRefusal(response.status)) {
    Log::Info(fmt::format("{} could not be reached (status {})", name, response.status));
    // Successive failures wait 1, 2, 4 seconds and so on up to five minutes; a success or a
    // refusal resets the pause.
    lane.pause = std::clamp(2 * lane.pause, kFirstPause, kLongestPause);
    lane.due = Clock::now() + lane.pause;
    return;
  }
  // A refused batch is dropped: the service will never take it, and sending it again would block
  // the lane.
  if (response.Failed()) {
    Log::Warning(fmt::format("{} refused {} reports with status {}; check its key in the settings",
                             name, count, response.status));
  }
  lane.waiting.erase(lane.waiting.begin(),
                     lane.waiting.begin() + static_cast<std::ptrdiff_t>(count));
  lane.pause = {};
  lane.unsaved = true;
}

void Outbox::Load(const std::string& name, Lane& lane) const {
  lane.loaded = true;
  for (std::string& line : Split(ReadFile(folder / name).value_or(""), '\n')) {
    // Skips the empty piece after the last newline and any line that is not a whole JSON object,
    // which makeRequest could not use.
    if (nlohmann::json::parse(line, nullptr, false).is_object())
      lane.waiting.push_back(std::move(line));
  }
  // Leftovers are due at once.
  lane.due = Clock::now() + (lane.waiting.empty() ? lane.route.interval : Clock::duration{});
}

void Outbox::Save(const std::string& name, Lane& lane) const {
  // Cleared even if writing fails; the next change to the lane writes the whole queue again.
  lane.unsaved = false;
  std::string lines;
  for (const std::string& report : lane.waiting) lines.append(report).push_back('\n');
  try {
    ReplaceFile(folder / name, lines);
  } catch (const std::system_error& error) {
    Log::Info(fmt::format("reports for {} are kept in memory only: {}", name, error.what()));
  }
}

}  // namespace tolm
