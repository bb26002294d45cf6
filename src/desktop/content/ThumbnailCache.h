#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "desktop/films/Film.h"
#include "desktop/net/NetworkAccess.h"

namespace tolm {

/// Fetches thumbnails in the background, several at once, in the order in which they are asked for.
class ThumbnailCache {
 public:
  explicit ThumbnailCache(NetworkAccessPtr access);
  ~ThumbnailCache();

  /// A path that holds a picture from now on: a plain one until the film's own has come, when its
  /// texture is told. With `urgent`, `WaitForUrgent` waits for it.
  std::filesystem::path Want(const Film& film, bool urgent);
  void WaitForUrgent(std::chrono::milliseconds limit, const std::stop_token& ending);

  /// Drops what is still queued, and lets what failed be tried again.
  void Reset();

 private:
  struct Wanted {
    std::string url;
    std::filesystem::path path;
  };

  const std::filesystem::path& PlainPicture();
  void Work(const std::stop_token& ending);

  const NetworkAccessPtr access;
  const std::filesystem::path folder;
  std::filesystem::path plain;  ///< Empty until it has been seen to exist.

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Wanted> queue;
  std::unordered_set<std::string> asked;
  std::unordered_set<std::string> refused;  ///< Thumbnails on this machine that are no files.
  std::set<std::filesystem::path> awaited;
  std::vector<std::jthread> workers;
};

}  // namespace tolm
