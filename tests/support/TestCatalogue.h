#pragma once

#include <glm/vec3.hpp>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/FileServer.h"

namespace tolm {

/// Bytes without a pattern; the same for the same seed.
std::string Noise(std::size_t size, unsigned seed);

/// A PNG file of one colour.
std::string PlainPicture(glm::ivec3 color, int width = 64, int height = 32);

/// A film with the contents of its files. They are published under "/<id>/".
struct TestFilm {
  int id = 0;
  std::string title;
  std::string video;
  std::vector<std::string> tracks;  ///< Four of them make the sound "external".
  std::string thumbnail;            ///< Left out when empty, as is the still.
  std::string still;
  int version = 1;
  bool withChecks = true;  ///< Whether the catalogue states sizes and checksums.
  std::string patch;       ///< Merged into its entry, such as `{"media": {"audio": "ambisonic"}}`.

  std::string VideoPath() const { return PathOf("film.mp4"); }
  std::string TrackPath(int track) const { return PathOf(std::to_string(track * 90) + ".m4a"); }
  std::string ThumbnailPath() const { return PathOf("thumb.png"); }
  std::string StillPath() const { return PathOf("still.png"); }

 private:
  std::string PathOf(const std::string& name) const {
    return "/" + std::to_string(id) + "/" + name;
  }
};

/// Writes a catalogue and its files to a server or a folder.
struct TestCatalogue {
  std::deque<TestFilm> films;
  std::string patch;  ///< Merged into the document, for its categories and configuration.

  /// A film titled "Film <id>" whose video is noise.
  TestFilm& Add(int id, std::size_t videoBytes = 1000);

  std::string Json() const;
  /// Both answer where the catalogue is.
  std::string Publish(FileServer& server) const;
  std::filesystem::path Write(const std::filesystem::path& folder) const;

  /// What both write, by path.
  std::map<std::string, std::string> Files() const;
};

}  // namespace tolm
