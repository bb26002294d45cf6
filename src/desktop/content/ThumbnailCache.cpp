/*
 * Gives each film a picture path at once and fills in the real picture later. `Want` links the
 * path to a plain picture and queues the address; up to six workers fetch from the queue and put
 * the file in the link's place. The mutex guards the queue and the sets, and `changed` wakes both
 * the workers and whoever waits for urgent pictures.
 */
#include "desktop/content/ThumbnailCache.h"

#include <functional>
#include <system_error>

#include "desktop/films/Sha256.h"
#include "desktop/net/Address.h"
#include "desktop/net/WholeFile.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWorkers = 6;

/// A PNG file of one clear pixel, through which a tile shows its blank.
constexpr unsigned char kPlainPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0xe9, 0xfa, 0xdc, 0xd8,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::string_view kPlain(reinterpret_cast<const char*>(kPlainPng), sizeof kPlainPng);

}  // namespace

ThumbnailCache::ThumbnailCache(NetworkAccessPtr access)
    : access(std::move(access)), folder(fs::absolute(Paths::Cache()) / "thumbnails") {}

ThumbnailCache::~ThumbnailCache() {
  // All are told to stop before the first is joined, so their endings overlap. `workers` is the
  // last member and so is destroyed first, while the mutex and queue still exist.
  for (std::jthread& worker : workers) worker.request_stop();
}

const fs::path& ThumbnailCache::PlainPicture() {
  if (!plain.empty()) return plain;
  plain = folder / "plain.png";
  try {
    // An older cache may hold another plain picture, which a tile would show as a picture.
    if (ReadFile(plain, kPlain.size() + 1) != kPlain) ReplaceFile(plain, kPlain);
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("thumbnails cannot be kept: {}", error.what()));
  }
  return plain;
}

fs::path ThumbnailCache::Want(const Film& film, bool urgent) {
  if (!film.thumbnail) return PlainPicture();
  const std::string& url = film.thumbnail->url;
  std::error_code error;
  if (!Address::IsWeb(url)) {
    const fs::path own = Address::ToPathOrWeb(url);
    const auto why = WhyNotAFile(own);
    if (!why) return own;
    // Once, since the catalogue is read again and again.
    if (std::lock_guard lock(mutex); refused.insert(own.native()).second) {
      Log::Warning(fmt::format("film {} has only a plain thumbnail: {}", film.id, *why));
    }
    return PlainPicture();
  }

  // A link to the plain picture stands in for a thumbnail, and so marks it as still missing.
  const fs::path path = folder / HashedName(fmt::format("{} {}", url, film.thumbnail->version));
  const fs::file_status status = symlink_status(path, error);
  if (is_regular_file(status)) return path;
  // A bare file name, which the link resolves within its own folder.
  const fs::path standIn = PlainPicture().filename();
  if (!is_symlink(status)) create_symlink(standIn, path, error);

  std::lock_guard lock(mutex);
  // Each path is queued once until `Reset`, even if its fetch fails.
  if (!asked.insert(path).second) return path;
  queue.push_back({url, path});
  if (urgent) awaited.insert(path);
  // Workers start on demand, one per new request, until there are `kWorkers`.
  if (workers.size() < kWorkers) workers.emplace_back(std::bind_front(&ThumbnailCache::Work, this));
  changed.notify_all();
  return path;
}

void ThumbnailCache::WaitForUrgent(std::chrono::milliseconds limit, const std::stop_token& ending) {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, ending, limit, [&] { return awaited.empty(); });
  // What did not come in time is given up, so the next wait does not pay for it again.
  awaited.clear();
}

// A fetch already under way goes on, since its entry has left the queue.
void ThumbnailCache::Reset() {
  std::lock_guard lock(mutex);
  queue.clear();
  asked.clear();
  plain.clear();
}

void ThumbnailCache::Work(const std::stop_token& ending) {
  HttpSession session(access);
  const auto stop = [&] { return ending.stop_requested() || access->unplugged; };
  std::unique_lock lock(mutex);
  while (changed.wait(lock, ending, [&] { return !queue.empty(); }) && !ending.stop_requested()) {
    const Wanted wanted = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    if (FetchWholeFile(session, wanted.url, wanted.path, Expect::Picture, kNoLimitOnTheWhole,
                       stop)) {
      // The path stays the same while its content changes, so a loaded texture would otherwise
      // keep showing the blank.
      Texture::FileChanged(wanted.path);
    }
    lock.lock();
    // Done after a failure as well, so that a broken address does not use up the whole wait.
    if (awaited.erase(wanted.path) > 0) changed.notify_all();
  }
}

}  // namespace tolm
