#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/DownloadEvents.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "desktop/content/CatalogueServices.h"
#include "support/EngineTest.h"
#include "support/TestCatalogue.h"

namespace tolm {

/// The loader and the download bridge over the real plug-ins, against a server on loopback.
class ServedCatalogueTest : public EngineTest {
 protected:
  /// Starts the app afresh on the same folders, and waits for its catalogue.
  void Launch();
  /// Publishes `catalogue` first.
  void PublishAndLaunch();
  void Reload();
  void AwaitCatalogue();

  /// Runs until an event starts with `prefix`.
  [[nodiscard]] bool Await(const std::string& prefix);
  /// Answers "Downloaded", or the reason for which it failed.
  std::string AwaitEnd(int id);
  std::string Download(int id);

  /// Whether the files that the player would open are that film's, byte for byte.
  bool Plays(const TestFilm& film);
  /// The files in the film's download folder.
  std::vector<std::filesystem::path> FilesOf(int id) const;

  static KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }
  static std::string Picture(const std::string& name) { return "\x89PNG" + name; }
  static void AddSound(TestFilm& film, std::size_t trackBytes = 5000);

  FileServer server;
  TestCatalogue catalogue;
  CatalogueSources sources{.fallback = server.Url("/catalogue.json")};
  Patience patience{.firstPauseSeconds = 0.001f};
  std::filesystem::path home = folder.Path();
  NetworkMonitor* network = nullptr;
  DownloadEvents events;
};

}  // namespace tolm
