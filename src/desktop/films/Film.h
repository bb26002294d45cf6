#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolm {

/// One file of a film, as its catalogue describes it.
struct MediaFile {
  std::string role;  ///< "video", "sound0", "thumbnail" and so on.
  std::string url;   ///< Absolute.
  int version = 1;
  std::optional<std::int64_t> size;
  std::string sha256;  ///< In lower case; empty when not given.

  bool operator==(const MediaFile&) const = default;

  /// Its name on the device. Another edition of the file has another name, so both can be there.
  std::string FileName() const;
};

struct Film;
using FilmPtr = std::shared_ptr<const Film>;

/// A film of a catalogue that has passed every check.
struct Film {
  int id = 0;
  std::string record;  ///< A JSON object of the keys that the menu shows.
  std::string layout = "mono";
  std::string audio = "stereo";
  MediaFile video;
  std::vector<MediaFile> tracks;
  std::optional<MediaFile> thumbnail;
  std::vector<MediaFile> stills;

  /// Reads a film of the catalogue at `base`. Throws, naming the key that breaks the rules.
  static FilmPtr Read(const nlohmann::json& entry, const std::string& base);
  /// Reads the id alone, which throws unless it is from 1 to the largest `int`.
  static int ReadId(const nlohmann::json& entry);
  /// As a catalogue would have it, with absolute addresses.
  std::string ToJson() const;

  /// What it takes to play it: the video, then the tracks.
  std::vector<MediaFile> Files() const;
  /// What is kept beside a download: the thumbnail and the first still.
  std::vector<MediaFile> Pictures() const;

  bool IsNewerThan(const Film& other) const;
};

}  // namespace tolm
