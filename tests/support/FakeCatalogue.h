#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host/CapabilityChecker.h"
#include "platform/host/ContentPlugin.h"
#include "platform/host/DownloadPlugin.h"
#include "platform/host/HttpManager.h"
#include "platform/host/NetworkListeningInterface.h"

namespace tolm {

class FakeNetwork : public NetworkListeningInterface {
 public:
  bool connected = true;
  bool wifi = true;
  bool started = false;
  Listener* listener = nullptr;

  /// Sets `connected` and tells the listener.
  void Change(bool nowConnected);

  void addListener(Listener& added) override { listener = &added; }
  void removeListener() override { listener = nullptr; }
  void start() override { started = true; }
  void stop() override { started = false; }
  bool manualNetworkCheck() const override { return connected; }
  bool isWifiConnected() const override { return connected && wifi; }
};

class FakeCapabilities : public CapabilityChecker {
 public:
  bool canDownload = true;
  bool canStream = true;
  bool slow = false;

  bool TestCanDownload() const override { return canDownload; }
  bool TestCanStream() const override { return canStream; }
  bool isSlowDevice() const override { return slow; }
};

/// Set `files` before a worker may ask for one.
class FakeHttpManager : public HttpManager {
 public:
  std::map<std::string, std::string> files;  ///< Contents by address.
  std::optional<std::string> country;

  void downloadFile(const std::string& url, const std::filesystem::path& target) override;
  std::optional<std::string> countryCode() const override { return country; }
};

/// A queue in which nothing moves until the test says so. It posts the real messages.
class FakeDownloads : public DownloadPlugin {
 public:
  std::vector<int> queue;
  std::map<int, ContentState> states;
  std::map<int, float> progress;
  std::set<int> streaming;
  std::set<int> lackingSound;  ///< Films whose sound must be fetched before they can stream.
  std::set<int> refused;       ///< Films whose download fails before it is queued.
  bool paused = false;
  bool wifiOnly = false;
  std::optional<std::string> allDownloads;  ///< Answered as it stands, in place of the list.

  void Add(int id);
  void Progress(int id, float fraction);
  void Complete(int id);
  void Fail(int id, const std::string& error);
  void Delete(int id);

  bool pauseDownloads(bool allowBypassOfPause) override;
  void resumeDownloads() override { paused = false; }
  void cancelDownload(int id) override;
  ContentState getContentState(int id) const override;
  ServiceState getServiceState() const override;
  float getProgress(int id) const override { return progress.contains(id) ? progress.at(id) : 0; }
  int getDownloadCount() const override { return static_cast<int>(queue.size()); }
  int getPositionInQueue(int id) const override;
  std::string getAllDownloads() const override;
  void setDownloadOverWifiOnly(bool value) override { wifiOnly = value; }
  bool getDownloadOverWifiOnly() const override { return wifiOnly; }
  bool isStreamingAudioDownloadComplete(int id) const override {
    return !lackingSound.contains(id);
  }
  bool isStreaming(int id) const override { return streaming.contains(id); }

 private:
  void Remove(int id);
};

struct FakeFilm {
  int id = 0;
  std::string title;
  std::string json;  ///< More of its record, such as `"byline": "Ann", "keywords": ["sea"]`.
  std::string video = "film.mp4";
  std::string layout = "mono";
  std::string audio = "stereo";
  std::vector<std::string> tracks;
  std::optional<std::string> stills;
  std::string versions;
};

/// A catalogue in memory. A film is on the device when `downloads` says that it is downloaded.
class FakeContent : public ContentPlugin {
 public:
  explicit FakeContent(FakeDownloads& downloads) : downloads(downloads) {}

  std::vector<FakeFilm> films;
  std::string categories;  ///< Empty gives "All" (id 1) with every film, and the downloads view.
  std::string configuration;
  std::string loadingType = "ONLINE";
  std::string url = "https://films.example/catalogue.json";
  bool answers = true;  ///< Off, requests for the catalogue and the configuration are ignored.

  std::vector<bool> reloads;  ///< The `force` of each.
  std::vector<int> prepared;
  std::string requestedType;
  std::string platform;
  bool qa = false;
  DeserializeCallback* listener = nullptr;

  /// Adds films 1 to `count`, titled "Film 1" and so on, with the string ids "film-1" and so on.
  void AddFilms(int count);
  /// Hands the catalogue over, as the real plug-in also does when a download ends.
  void Deliver();

  void addListener(DeserializeCallback& added) override { listener = &added; }
  void removeListener(DeserializeCallback&) override { listener = nullptr; }
  bool contentQA() const override { return qa; }
  void setContentQA(bool value) override { qa = value; }
  void setPlatform(const std::string& name) override { platform = name; }
  bool setContentLoadingType(const std::string& type) override;
  std::string getContentLoadingTypeAsString() const override { return loadingType; }
  std::string getLoadingURL() const override { return url; }
  std::string getCategoriesUrl() const override { return url; }
  void reloadAllContent(bool force) override;
  void refreshLocalContent() override { Deliver(); }
  void fetchConfigurationData() override;
  std::string getCategoriesSerialized() const override;
  std::string getContentDisplayData(int id) const override;
  bool isLocal(int id) const override;
  bool isLink(int id) const override { return Film(id).id != 0 && loadingType != "LOCAL_ONLY"; }
  bool checkForContentUpdate(int id) const override;
  std::string getLocalVideoVersionInfo(int id) const override { return Film(id).versions; }
  std::string getVideo(int, int id) const override { return Film(id).video; }
  std::string getVideoFormat(int, int id) const override { return Film(id).layout; }
  std::string getEmbeddedAudioType(int, int id) const override { return Film(id).audio; }
  bool hasAudio(int, int id) const override { return !Film(id).tracks.empty(); }
  std::vector<std::string> getAudio(int, int id) const override { return Film(id).tracks; }
  std::optional<std::string> Get360StaticImagesForContent(int id) const override;
  bool prepareStreaming(int id) override;
  void downloadContent(int id) override;
  void deleteContent(int id) override;

 private:
  FakeFilm Film(int id) const;

  FakeDownloads& downloads;
};

/// Provides all the fakes above as services. Make it a member of a fixture on `EngineTest`.
struct FakeCatalogue {
  FakeCatalogue();

  /// Makes the loader, the download bridge and the state cache, as the persistent scene does. The
  /// films arrive some frames later: run until `KavrinContentLoader::HasLoadedData`.
  static void BuildObjects();

  FakeNetwork& network;
  FakeCapabilities& capabilities;
  FakeHttpManager& http;
  FakeDownloads& downloads;
  FakeContent& content;
};

}  // namespace tolm
