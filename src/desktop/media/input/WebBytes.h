#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "desktop/media/input/ByteSource.h"
#include "desktop/net/HttpSession.h"

namespace tolm {

/// A file on a web server. A thread keeps a window of it filled around the place last read, and
/// connects again when the connection breaks or falls silent.
class WebBytes : public ByteSource {
 public:
  WebBytes(std::string address, NetworkAccessPtr access, float patienceSeconds);

  int Read(std::int64_t offset, std::span<std::uint8_t> into, const std::stop_token& stop) override;
  std::optional<std::int64_t> Size() const override;

 private:
  using Clock = std::chrono::steady_clock;

  void Fetch(const std::stop_token& stop);
  /// Asks for everything after the window, and answers whether that went well.
  bool Request(const std::stop_token& stop);
  /// Answers where in the file the body of `response` starts; empty when it cannot be used.
  std::optional<std::int64_t> Accept(const HttpResponse& response);
  /// Notes a failed request that began at `requested`, and fails for good once those that brought
  /// too little have gone on for longer than `patience`.
  void GiveUpOnFruitless(Clock::time_point requested, bool wentFurther);
  void Append(std::int64_t offset, std::string_view piece);

  std::int64_t WindowEnd() const { return windowStart + std::ssize(window); }
  bool IsPastEnd(std::int64_t offset) const { return size && offset >= *size; }

  const std::string address;
  const std::chrono::duration<float> patience;
  HttpSession session;

  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::string window;
  std::int64_t windowStart = 0;
  std::int64_t lastRead = 0;
  bool windowJumped = false;  ///< The request under way is for somewhere else.
  std::optional<std::int64_t> size;
  std::optional<Clock::time_point> lastHeard;
  /// Since when requests have failed with too little to show for it: a trickle is no better than
  /// silence.
  std::optional<Clock::time_point> fruitlessSince;
  std::string failure;  ///< Why trying again is of no use.
  /// Leads the failure's text when the viewer is told its cause in words of its own (see
  /// `MediaPlayer`).
  std::string failureCode;

  std::jthread fetcher;
};

}  // namespace tolm
