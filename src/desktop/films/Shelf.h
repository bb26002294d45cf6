#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/films/Film.h"

namespace tolm {

/// The folder that holds what the device keeps of one catalogue:
///
///     queue.json           the films that wait to be downloaded
///     configuration.json   the catalogue's last configuration
///     <id>/record.json     written last; a film without it is not downloaded
///     <id>/<file>          whole and checked; "<file>.part" while it grows
///
/// Failures to write throw; what cannot be read is passed over with a warning.
class Shelf {
 public:
  Shelf() = default;
  explicit Shelf(const std::string& catalogueAddress);

  bool operator==(const Shelf&) const = default;

  std::filesystem::path PathOf(const Film& film, const MediaFile& file) const;
  /// Where a track goes that is fetched only to stream its film: the cache.
  std::filesystem::path StreamPathOf(const Film& film, const MediaFile& track) const;

  /// The downloaded films whose files are all there.
  std::vector<FilmPtr> ReadFilms() const;
  void WriteRecord(const Film& film) const;

  std::vector<FilmPtr> ReadQueue() const;
  void WriteQueue(const std::vector<FilmPtr>& queue) const;

  std::string ReadConfiguration() const;
  void WriteConfiguration(const std::string& configuration) const;

  /// Leaves in the film's folder only what its download and its place in the queue need. Either
  /// may be null.
  void Tidy(int id, const FilmPtr& stored, const FilmPtr& queued) const;
  /// The films that have a folder but no record that can be read: downloads that never ended, or
  /// whose record was spoilt, so that nothing of theirs passes as downloaded.
  std::vector<int> Unfinished() const;
  /// Empties the cache of tracks that were streamed long ago.
  void DropOldStreams() const;

 private:
  std::filesystem::path FolderOf(int id) const { return root / std::to_string(id); }

  std::filesystem::path root;
  std::filesystem::path streams;
};

}  // namespace tolm
