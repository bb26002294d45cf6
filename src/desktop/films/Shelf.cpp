/*
 * Keeps one catalogue's downloads, queue and configuration on disk, with the streamed tracks apart
 * in the cache. Records and queue are written by Film::ToJson and read back by Film::Read, and
 * MediaFile::FileName leads from a record to its files. A film counts as downloaded through its
 * record, so its files must be in place before WriteRecord or Tidy writes that.
 */
#include "desktop/films/Shelf.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>

#include "desktop/films/Sha256.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecord = "record.json";
constexpr const char* kQueue = "queue.json";
constexpr const char* kConfiguration = "configuration.json";
/// Stored addresses are absolute and were checked when their catalogue was read.
constexpr const char* kOwnBase = "file:///";
constexpr auto kStreamLife = std::chrono::days(7);

std::vector<fs::path> List(const fs::path& folder) {
  std::error_code missing;
  // The whole list is read before the caller starts, so entries can be removed while going through
  // it. A missing folder gives an empty list.
  return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

std::set<int> Ids(const fs::path& root) {
  std::set<int> ids;
  for (const fs::path& folder : List(root)) {
    // Passes over what is not named by a number, such as the queue's file.
    if (const auto id = ParseInt(folder.filename().native())) ids.insert(*id);
  }
  return ids;
}

/// Whether a film's folder holds a record that can be read, which makes it a download.
bool HasRecord(const fs::path& record) {
  return !WhyNotAFile(record) && access(record.c_str(), R_OK) == 0;
}

void WriteIfChanged(const fs::path& path, const std::string& content) {
  // A missing file reads as empty here, so empty content does not create one.
  if (ReadFile(path).value_or("") != content) ReplaceFile(path, content);
}

}  // namespace

Shelf::Shelf(const std::string& catalogueAddress)
    : root(fs::absolute(Paths::Data()) / "films" / HashedName(catalogueAddress)),
      streams(fs::absolute(Paths::Cache()) / "streams" / root.filename()) {}

fs::path Shelf::PathOf(const Film& film, const MediaFile& file) const {
  return FolderOf(film.id) / file.FileName();
}

fs::path Shelf::StreamPathOf(const Film& film, const MediaFile& track) const {
  // All films share this one folder, so the id goes in front, as in "12-sound0-" and the hash.
  return streams / fmt::format("{}-{}", film.id, track.FileName());
}

std::vector<FilmPtr> Shelf::ReadFilms() const {
  std::vector<FilmPtr> films;
  for (const int id : Ids(root)) {
    const fs::path path = FolderOf(id) / kRecord;
    const auto record = ReadFile(path);
    if (!record) {
      // Saved at once, because the calls below may change errno.
      const int error = errno;
      // With no record at all it is a download that never ended, which is no damage.
      std::error_code ignored;
      // The link itself is looked at, so a broken one counts as damage and not as a missing
      // record.
      if (exists(symlink_status(path, ignored))) {
        Log::Warning(fmt::format("the download in {} is damaged ({}); download the film again",
                                 FolderOf(id).native(),
                                 WhyNotAFile(path).value_or(std::strerror(error))));
      }
      continue;
    }
    try {
      const FilmPtr film = Film::Read(ParseJson(*record), kOwnBase);
      for (const MediaFile& file : film->Files()) {
        const auto size = static_cast<std::int64_t>(fs::file_size(PathOf(*film, file)));
        // An unknown size is compared with itself and passes. A missing file does not get this
        // far, as file_size throws.
        if (size == file.size.value_or(size)) continue;
        // Removed so that it is not taken for a whole file later. The film is then left out with a
        // warning.
        fs::remove(PathOf(*film, file));
        throw std::runtime_error(file.role + " has the wrong size");
      }
      films.push_back(film);
    } catch (const std::exception& error) {
      Log::Warning(fmt::format("the download in {} is damaged ({}); download the film again",
                               FolderOf(id).native(), error.what()));
    }
  }
  return films;
}

void Shelf::WriteRecord(const Film& film) const {
  WriteIfChanged(FolderOf(film.id) / kRecord, film.ToJson());
}

std::vector<FilmPtr> Shelf::ReadQueue() const {
  std::vector<FilmPtr> queue;
  try {
    // A missing queue reads as an empty one. If an entry is bad, the ones before it are kept and
    // the rest are dropped.
    for (const nlohmann::json& entry : ParseJson(ReadFile(root / kQueue).value_or("[]"))) {
      queue.push_back(Film::Read(entry, kOwnBase));
    }
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("{} is damaged ({}); ask for its downloads again",
                             (root / kQueue).native(), error.what()));
  }
  return queue;
}

void Shelf::WriteQueue(const std::vector<FilmPtr>& queue) const {
  // Removing works on a full disk too.
  if (queue.empty()) return static_cast<void>(fs::remove(root / kQueue));
  std::vector<std::string> entries;
  for (const FilmPtr& film : queue) entries.push_back(film->ToJson());
  WriteIfChanged(root / kQueue, fmt::format("[{}]", fmt::join(entries, ",\n")));
}

std::string Shelf::ReadConfiguration() const {
  return ReadFile(root / kConfiguration).value_or("");
}

void Shelf::WriteConfiguration(const std::string& configuration) const {
  WriteIfChanged(root / kConfiguration, configuration);
}

void Shelf::Tidy(int id, const FilmPtr& stored, const FilmPtr& queued) const {
  // The record comes first, so that it never names a file that is gone.
  if (stored) {
    WriteRecord(*stored);
  } else {
    // Whatever stands in its place, even a folder.
    fs::remove_all(FolderOf(id) / kRecord);
  }
  if (!stored && !queued) return static_cast<void>(fs::remove_all(FolderOf(id)));

  std::set<fs::path> needed;
  // Both count, because an update has files of other names and the stored edition must stay
  // playable until it is complete.
  for (const FilmPtr& film : {stored, queued}) {
    if (!film) continue;
    for (const MediaFile& file : film->Files()) needed.insert(file.FileName());
    for (const MediaFile& picture : film->Pictures()) needed.insert(picture.FileName());
  }
  for (const fs::path& path : List(FolderOf(id))) {
    // While a film is queued, its partial files have to stay: the stem of "video-1a2b.part" is
    // "video-1a2b", which is needed. Whole files have no extension, so their stem is the full
    // name. With nothing queued the full name must match, and leftover partial files go.
    const bool keep = needed.contains(queued ? path.stem() : path.filename());
    if (!keep && path.filename() != kRecord) fs::remove(path);
  }
}

std::vector<int> Shelf::Unfinished() const {
  std::vector<int> ids;
  for (const int id : Ids(root)) {
    // Looks only at the record, not at the films' other files, whose sizes ReadFilms checks.
    if (!HasRecord(FolderOf(id) / kRecord)) ids.push_back(id);
  }
  return ids;
}

void Shelf::DropOldStreams() const {
  const auto limit = fs::file_time_type::clock::now() - kStreamLife;
  std::error_code ignored;
  for (const fs::path& path : List(streams)) {
    // Age runs from the last write, not from the last time a track was played. A failure on one
    // file does not stop the others.
    if (fs::last_write_time(path, ignored) < limit) fs::remove(path, ignored);
  }
}

}  // namespace tolm
