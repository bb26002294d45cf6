#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/content/CatalogueChoice.h"
#include "desktop/content/CatalogueDocument.h"
#include "desktop/content/ThumbnailCache.h"
#include "desktop/downloads/DownloadQueue.h"
#include "platform/host/ContentPlugin.h"

namespace tolm {

/// The content plug-in over static files. A worker fetches the catalogue and always answers: with
/// the catalogue, else with the films on the device, else with none.
class CataloguePlugin : public ContentPlugin {
 public:
  CataloguePlugin(std::shared_ptr<const CatalogueChoice> choice,
                  std::shared_ptr<FilmLibrary> library, std::shared_ptr<DownloadQueue> downloads,
                  NetworkAccessPtr access);
  ~CataloguePlugin() override;

  void addListener(DeserializeCallback& listener) override;
  void removeListener(DeserializeCallback& listener) override;

  bool contentQA() const override { return qa; }
  void setContentQA(bool value) override { qa = value; }
  void setPlatform(const std::string& name) override;
  bool setContentLoadingType(const std::string& type) override;
  std::string getContentLoadingTypeAsString() const override;
  std::string getLoadingURL() const override;
  /// The categories are part of the catalogue.
  std::string getCategoriesUrl() const override { return getLoadingURL(); }

  void reloadAllContent(bool force) override;
  void refreshLocalContent() override;
  void fetchConfigurationData() override;
  std::string getCategoriesSerialized() const override;
  std::string getContentDisplayData(int id) const override;

  bool isLocal(int id) const override { return library->Find(id).IsOnDevice(); }
  bool isLink(int id) const override { return library->Find(id).offered != nullptr; }
  bool checkForContentUpdate(int id) const override { return library->Find(id).NeedsUpdate(); }
  std::string getLocalVideoVersionInfo(int id) const override;

  std::string getVideo(int camera, int id) const override;
  std::string getVideoFormat(int camera, int id) const override;
  std::string getEmbeddedAudioType(int camera, int id) const override;
  bool hasAudio(int camera, int id) const override;
  std::vector<std::string> getAudio(int camera, int id) const override;
  std::optional<std::string> Get360StaticImagesForContent(int id) const override;

  bool prepareStreaming(int id) override { return downloads->PrepareStream(id); }
  void downloadContent(int id) override { downloads->Add(id); }
  void deleteContent(int id) override;

 private:
  /// A catalogue, and how it is asked for.
  struct Source {
    std::string type = "ONLINE";
    std::string address;
    std::string request;  ///< The address with its parameters.

    bool operator==(const Source&) const = default;
  };

  /// What the worker has yet to do, in this order.
  struct Orders {
    bool fetch = false;
    bool readSideloaded = false;
    bool deliver = false;
    bool configuration = false;

    bool operator==(const Orders&) const = default;
  };

  /// A document with the text that it came from, so that an unchanged one is not read again.
  struct KnownDocument {
    std::string text;
    std::string base;
    CatalogueDocument document;

    const CatalogueDocument& Read(std::string newText, const std::string& newBase);
  };

  /// The warnings of one pass of a reload. One that the last pass gave too is not logged again,
  /// since every reload meets the same faults until they are mended.
  struct RepeatedWarnings {
    std::set<std::string> said;
    std::set<std::string> saying;

    void Say(std::string warning);
    void EndPass() { said = std::exchange(saying, {}); }
  };

  void Order(bool Orders::*order);

  // On the worker.
  void Work(const std::stop_token& ending);
  void Fetch(const Source& from, const std::function<bool()>& stop);
  void ReadSideloaded();
  void Deliver(const std::stop_token& ending);
  std::string RecordOf(const Editions& film, const Shelf& shelf, bool urgent);

  const std::shared_ptr<const CatalogueChoice> choice;
  const std::shared_ptr<FilmLibrary> library;
  const std::shared_ptr<DownloadQueue> downloads;
  const NetworkAccessPtr access;
  std::atomic<bool> qa = false;

  // The worker's own.
  ThumbnailCache thumbnails;
  KnownDocument remote;
  KnownDocument sideload;
  /// The loading type, unless the catalogue is out of reach.
  std::optional<std::string> reachedAs;
  std::string configuration;
  RepeatedWarnings fetchWarnings;
  RepeatedWarnings sideloadWarnings;

  mutable std::mutex mutex;
  std::condition_variable_any wake;
  Orders orders;
  std::string wantedType = "ONLINE";
  std::string platform;
  Source source;  ///< Of the last reload.
  std::string deliveredType = "NONE";
  std::string deliveredCategories;
  std::unordered_map<int, std::string> deliveredRecords;

  std::mutex listenersMutex;  ///< Held during callbacks.
  std::vector<DeserializeCallback*> listeners;

  std::jthread worker;
};

}  // namespace tolm
