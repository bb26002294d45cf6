/*
 * Builds a catalogue of made-up films in memory and puts it on a server or a disk. `Files` is the
 * one source for both: it gathers the JSON document and the films' contents by path, and `Publish`
 * and `Write` carry them off. The document is computed anew each time, so a film may be changed
 * after `Add`, and its size and checksum follow.
 */
#include "support/TestCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>

#include "desktop/films/Sha256.h"
#include "desktop/pictures/Pictures.h"
#include "platform/engine/io/Files.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using nlohmann::json;

constexpr const char* kDocument = "/catalogue.json";

json Describe(const TestFilm& film, const std::string& path, const std::string& content) {
  // Without its leading slash the path is relative: "/7/film.mp4" becomes "7/film.mp4".
  json file = {{"url", path.substr(1)}, {"version", film.version}};
  if (!film.withChecks) return file;
  Sha256 hash;
  hash.Add(content);
  file.update({{"size", content.size()}, {"sha256", hash.Finish()}});
  return file;
}

json Describe(const TestFilm& film) {
  json media = {{"video", Describe(film, film.VideoPath(), film.video)}};
  for (int i = 0; i < std::ssize(film.tracks); ++i) {
    // Set inside the loop, so a film without tracks names no audio unless its patch does.
    media["audio"] = "external";
    media["tracks"].push_back(Describe(film, film.TrackPath(i), film.tracks[i]));
  }
  if (!film.thumbnail.empty()) media["thumbnail"] = film.ThumbnailPath().substr(1);
  if (!film.still.empty()) media["stills"].push_back(film.StillPath().substr(1));
  json entry = {{"id", film.id}, {"title", film.title}, {"media", media}};
  // Merged last, so the patch wins. A null in it removes a key, and an array replaces the whole
  // array.
  if (!film.patch.empty()) entry.merge_patch(json::parse(film.patch));
  return entry;
}

}  // namespace

std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937_64 random(seed);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; i += 8) {
    const std::uint64_t word = random();
    // The last word is cut to what is left: 20 bytes take 8, 8 and 4.
    std::memcpy(&bytes[i], &word, std::min<std::size_t>(8, size - i));
  }
  return bytes;
}

std::string PlainPicture(glm::ivec3 color, int width, int height) {
  Bitmap bitmap{width, height};
  for (int i = 0; i < width * height; ++i) {
    for (const int value : {color.r, color.g, color.b, 255})
      bitmap.pixels.push_back(static_cast<std::uint8_t>(value));
  }
  // `WritePng` writes to a file, so the bytes take a detour through a folder that is gone when
  // this returns.
  const TempFolder folder;
  WritePng(folder / "picture.png", bitmap);
  return ReadFile(folder / "picture.png").value();
}

TestFilm& TestCatalogue::Add(int id, std::size_t videoBytes) {
  // The id seeds the noise, so the same id and size give the same video again.
  films.push_back({id, "Film " + std::to_string(id), Noise(videoBytes, id)});
  // A deque keeps this reference valid when more films are added at the end.
  return films.back();
}

std::string TestCatalogue::Json() const {
  json document = {{"films", json::array()}};
  for (const TestFilm& film : films) document["films"].push_back(Describe(film));
  if (!patch.empty()) document.merge_patch(json::parse(patch));
  return document.dump();
}

std::map<std::string, std::string> TestCatalogue::Files() const {
  std::map<std::string, std::string> files = {{kDocument, Json()}};
  for (const TestFilm& film : films) {
    files[film.VideoPath()] = film.video;
    for (int i = 0; i < std::ssize(film.tracks); ++i) files[film.TrackPath(i)] = film.tracks[i];
    if (!film.thumbnail.empty()) files[film.ThumbnailPath()] = film.thumbnail;
    if (!film.still.empty()) files[film.StillPath()] = film.still;
  }
  return files;
}

std::string TestCatalogue::Publish(FileServer& server) const {
  for (auto& [path, content] : Files()) server.Put(path, std::move(content));
  return server.Url(kDocument);
}

std::filesystem::path TestCatalogue::Write(const std::filesystem::path& folder) const {
  for (const auto& [path, content] : Files()) {
    // The slash has to go: joining an absolute path such as "/7/film.mp4" would discard `folder`.
    const std::filesystem::path file = folder / path.substr(1);
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  return folder;
}

}  // namespace tolm
