/*
 * Starts and restarts the engine on folders that outlive it, and gives the tests their ways to
 * wait for downloads and inspect the results. A launch replaces the engine, provides the services,
 * builds the objects and waits for the catalogue, in that order. Waiting for a download means
 * searching the event lines gathered so far.
 */
#include "catalogue/ServedCatalogueTest.h"

#include <algorithm>

#include "desktop/films/Shelf.h"
#include "platform/engine/io/Files.h"
#include "support/FakeCatalogue.h"

namespace tolm {

void ServedCatalogueTest::Launch() {
  engine.reset();
  engine.emplace(Folders{.data = home / "data", .cache = home / "cache"});
  // Cleared once the old engine is gone and before new objects exist, so the lines that follow
  // belong to this launch alone.
  events.lines.clear();
  network = &ProvideCatalogueServices(sources, std::make_shared<NetworkAccess>(), patience);
  FakeCatalogue::BuildObjects();
  AwaitCatalogue();
}

void ServedCatalogueTest::PublishAndLaunch() {
  catalogue.Publish(server);
  Launch();
}

void ServedCatalogueTest::Reload() {
  Loader().ReloadAllContent(true);
  AwaitCatalogue();
}

void ServedCatalogueTest::AwaitCatalogue() {
  // Still true from an earlier load, in which case the wait would end at once. It is cleared after
  // the load was requested, so the data must arrive in later frames.
  KavrinContentLoader::HasLoadedData = false;
  ASSERT_TRUE(RunUntil([] { return KavrinContentLoader::HasLoadedData; }));
}

bool ServedCatalogueTest::Await(const std::string& prefix) {
  return RunUntil([&] {
    return std::ranges::any_of(events.lines,
                               [&](const auto& line) { return line.starts_with(prefix); });
  });
}

// The rest of a failure line is the reason: "7 failed HTTP_404" gives HTTP_404. Lines already
// present count too, so they must be cleared before a repeated download, as Download does.
std::string ServedCatalogueTest::AwaitEnd(int id) {
  const std::string failed = fmt::format("{} failed ", id);
  std::string end;
  EXPECT_TRUE(RunUntil([&] {
    for (const std::string& line : events.lines) {
      if (line == fmt::format("{} Downloaded", id)) end = "Downloaded";
      if (line.starts_with(failed)) end = line.substr(failed.size());
    }
    return !end.empty();
  }));
  return end;
}

std::string ServedCatalogueTest::Download(int id) {
  events.lines.clear();
  Loader().DownloadContent(id);
  return AwaitEnd(id);
}

bool ServedCatalogueTest::Plays(const TestFilm& film) {
  std::vector<std::string> tracks;
  for (const auto& path : Loader().GetAudio(0, film.id))
    tracks.push_back(ReadFile(path).value_or(""));
  return ReadFile(Loader().GetVideo(0, film.id)) == film.video && tracks == film.tracks;
}

std::vector<std::filesystem::path> ServedCatalogueTest::FilesOf(int id) const {
  using Files = std::filesystem::directory_iterator;
  const auto shelf = Shelf(sources.fallback).PathOf({.id = id}, {}).parent_path();
  // Takes up the error for a missing folder, which then gives an empty list instead of an
  // exception.
  std::error_code missing;
  return {Files(shelf, missing), Files()};
}

void ServedCatalogueTest::AddSound(TestFilm& film, std::size_t trackBytes) {
  film.tracks.clear();
  // Version 2 gets the seeds 2000 to 2003, so both tracks and versions have seeds of their own.
  for (int i = 0; i < 4; ++i) film.tracks.push_back(Noise(trackBytes, film.version * 1000 + i));
}

}  // namespace tolm
