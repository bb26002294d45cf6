/*
 * Streams a remote file through a sliding window of bytes, shared under one mutex by the reading
 * thread and a fetching thread. Read publishes the place it wants and waits until the window
 * covers it. Fetch repeats range requests from the window's end, and their pieces go through
 * Accept and Append into the window. A jump outside the window empties it and cancels the request
 * under way. Lasting failures are kept in `failure` and thrown by Read.
 */
#include "desktop/media/input/WebBytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "desktop/net/Address.h"

namespace tolm {
namespace {

/// How far the window reaches to either side of the place last read. Containers hop about between
/// their streams, and a hop within this reach costs no new request.
constexpr std::int64_t kReach = 2 << 20;
constexpr std::chrono::milliseconds kRetryPause{300};

}  // namespace

// The fetcher is the last member, so its thread starts when the rest is ready and is joined before
// the rest goes.
WebBytes::WebBytes(std::string address, NetworkAccessPtr access, float patienceSeconds)
    : address(std::move(address)),
      patience(patienceSeconds),
      session(std::move(access)),
      fetcher([this](const std::stop_token& stop) { Fetch(stop); }) {}

int WebBytes::Read(std::int64_t offset, std::span<std::uint8_t> into, const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  if (IsPastEnd(offset)) return 0;
  // With the window at 10 to 12 MiB, a read at 13 MiB waits for the running request, while one at
  // 15 MiB starts over there.
  if (offset < windowStart || offset > WindowEnd() + kReach) {
    window.clear();
    windowStart = offset;
    windowJumped = true;
  }
  lastRead = offset;
  changed.notify_all();

  while (offset >= WindowEnd()) {
    if (IsPastEnd(offset)) return 0;
    // Bytes already in the window are still served after a failure, since the loop is not entered
    // for them.
    if (!failure.empty()) {
      throw std::runtime_error(fmt::format("{}{} cannot be streamed: {}", failureCode,
                                           Address::ForLog(address), failure));
    }
    const auto heard = lastHeard;
    const auto hasNews = [&] {
      return lastHeard != heard || !failure.empty() || IsPastEnd(offset);
    };
    if (!changed.wait_for(lock, stop, patience, hasNews)) {
      throw std::runtime_error(fmt::format("nothing came from {} for {} s; check the connection",
                                           Address::ForLog(address), patience.count()));
    }
  }
  return static_cast<int>(
      window.copy(reinterpret_cast<char*>(into.data()), into.size(), offset - windowStart));
}

std::optional<std::int64_t> WebBytes::Size() const {
  std::lock_guard lock(mutex);
  return size;
}

void WebBytes::Fetch(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const bool wentWell = Request(stop);
    std::unique_lock lock(mutex);
    // Request sets `failure` and `size` without a notice of its own, so waiting readers are woken
    // here.
    changed.notify_all();
    if (!wentWell) changed.wait_for(lock, stop, kRetryPause, [&] { return windowJumped; });
    changed.wait(lock, stop, [&] { return failure.empty() && !IsPastEnd(WindowEnd()); });
  }
}

bool WebBytes::Request(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  windowJumped = false;
  const std::int64_t from = WindowEnd();
  const HttpRequest request{.url = address, .headers = {{"Range", fmt::format("bytes={}-", from)}}};
  // A server that has worked gets a few fresh connections before patience runs out.
  TransferControl control{.stallSeconds = patience.count() / (lastHeard ? 3 : 1)};
  // The callbacks below lock the mutex themselves, so holding it through Perform would deadlock.
  lock.unlock();

  control.stop = [&] {
    std::lock_guard guard(mutex);
    return windowJumped || stop.stop_requested();
  };
  std::optional<std::int64_t> offset;
  control.sink = [&](const HttpResponse& response, std::string_view piece) {
    std::unique_lock guard(mutex);
    // Holding the piece back here slows the download once the window is 2 MiB ahead of the last
    // read.
    changed.wait(guard, stop, [&] { return windowJumped || WindowEnd() < lastRead + kReach; });
    if (windowJumped || stop.stop_requested()) return false;
    if (!offset) offset = Accept(response);
    if (!offset) return false;
    Append(*offset, piece);
    *offset += std::ssize(piece);
    return true;
  };
  const auto began = Clock::now();
  const HttpResponse response = session.Perform(request, control);

  lock.lock();
  if (windowJumped || !failure.empty()) return false;
  if (response.encodingRefused) {
    // Such a server sends every part so, and the viewer is told why in plain words.
    failureCode = "ENCODED_ANSWER: ";
    failure = response.error;
  } else if (!size && (response.status == 416 || (response.status == 200 && !response.Failed()))) {
    // Either nothing lies beyond the window, or a whole answer without a length has ended here.
    size = WindowEnd();
  } else if (response.Failed() && (!lastHeard || IsRefusal(response.status))) {
    failure = response.error;
  } else if (response.Failed()) {
    GiveUpOnFruitless(began, WindowEnd() - from >= kStallBytes);
  }
  return !response.Failed() && WindowEnd() > from;
}

void WebBytes::GiveUpOnFruitless(Clock::time_point requested, bool wentFurther) {
  if (wentFurther) {
    fruitlessSince.reset();
    return;
  }
  if (!fruitlessSince) fruitlessSince = requested;
  if (Clock::now() - *fruitlessSince > patience) {
    failure = fmt::format("too little came for {} s; check the connection", patience.count());
  }
}

std::optional<std::int64_t> WebBytes::Accept(const HttpResponse& response) {
  const bool isPart = response.status == 206;
  const auto start = isPart ? response.HeaderNumber("Content-Range", "bytes ") : 0;
  const auto total = isPart ? response.HeaderNumber("Content-Range", "/")
                            : response.HeaderNumber("Content-Length");
  // For `bytes 500-999/2000` the start is 500 and the total 2000; a start before the window's end
  // is fine, as Append cuts the overlap.
  if (!start || *start > WindowEnd()) {
    failure = "the server sent another part than was asked for";
  } else if (size && total && size != total) {
    failure = "it has changed on the server; start it again";
  } else {
    if (total) size = total;
    return start;
  }
  return std::nullopt;
}

void WebBytes::Append(std::int64_t offset, std::string_view piece) {
  // A server that knows no ranges starts at the beginning.
  piece.remove_prefix(std::min(WindowEnd() - offset, std::ssize(piece)));
  window += piece;
  if (const std::int64_t behind = std::min(lastRead, WindowEnd()) - windowStart;
      behind > 2 * kReach) {
    // At 5 MiB behind the last read, 3 MiB go and 2 MiB stay; waiting for 4 MiB keeps such moves
    // of the string rare.
    window.erase(0, behind - kReach);
    windowStart += behind - kReach;
  }
  // Also renewed when the whole piece was cut away, so a reader keeps waiting while a server
  // without ranges catches up.
  lastHeard = Clock::now();
  changed.notify_all();
}

}  // namespace tolm
