#pragma once

#include <filesystem>
#include <optional>

#include "desktop/downloads/DownloadQueue.h"
#include "platform/host/DownloadRequestPlugin.h"

namespace tolm {

/// The download plug-in with the older catalogue's requests added. They have a queue and a worker
/// of their own, which the first request starts; that queue does not outlast the process.
///
/// A film lies in "KAVRIN/downloads/videos/<id>/" of the data folder, and is downloaded once its
/// "data.json" is there. The sideload folder stands in for external storage.
class RequestQueue : public DownloadQueue, public DownloadRequestPlugin {
 public:
  RequestQueue(std::shared_ptr<FilmLibrary> library, const NetworkAccessPtr& access,
               const std::shared_ptr<const NetworkListeningInterface>& network, Patience patience);

  // For both queues.
  void Delete(int id) override;
  bool pauseDownloads(bool allowBypassOfPause) override;
  void resumeDownloads() override;
  void cancelDownload(int id) override;
  ContentState getContentState(int id) const override;
  ServiceState getServiceState() const override;
  float getProgress(int id) const override;
  int getDownloadCount() const override;
  int getPositionInQueue(int id) const override;

  void downloadContent(const DownloadItem& item) override;
  void downloadContent(const DownloadItem& item, const std::string& folder) override;
  void downloadStreamingAudio(const DownloadItem& item) override;
  std::vector<int> updateAllThumbnails(const std::string& catalogue) override;
  void disconnectDownloadService() override { fetcher = {}; }
  int getActiveDownload() const override;
  bool hasActivity(const std::string& name) const override { return name == kPlayerActivity; }

  bool deleteFile(const std::string& file) override;
  bool deleteFiles(const Texts& files) override;
  void deleteContent(int id) override;

  std::string getExternalStorageDirectory() const override;
  bool hasExternalStorage() const override;
  bool HasContentOnExternalStorage(bool recursive) const override;
  std::string SearchForContentExternally(bool recursive) const override;
  void useExternalStorage(bool value) override { external = value; }
  bool getUseExternalStorage() const override { return external; }
  void setDirectoryName(const std::string& name) override;
  void setDirPrefix(const std::string& prefix) override;

  bool isDownloaded(int id) const override;
  bool isLocalAudioDownloadComplete(int id) const override;
  std::string getLocalVideoPath(int id, const std::string& url) const override;
  Texts getLocalAudioPaths(int id, const Texts& urls) const override;
  Texts getStreamingAudioPaths(int id, const Texts& urls) const override;
  std::string getJsonForId(int id) const override { return FolderOf(id) / kRecord; }
  Texts getJsonsForLocalContent(const std::vector<int>& ids) const override;
  std::string getJsonValuesForId(int id) const override;
  Texts getJsonValuesForLocalContent() const override;
  std::string getConfigFilePath() const override;
  std::string getConfigFileContents() const override;

 private:
  static constexpr const char* kRecord = "data.json";

  struct Request {
    DownloadItem item;
    std::filesystem::path folder;
    bool onlyAudio = false;
    bool ownsFolder = false;
    bool withdrawn = false;
    float progress = 0;
  };
  using RequestPtr = std::shared_ptr<Request>;

  /// The name in a film's folder of the file at an address; it cannot lead out of that folder.
  static std::string LocalName(const std::string& url);
  static std::string WithLocalNames(const std::string& json, const std::filesystem::path& folder);
  static bool IsOurs(const std::filesystem::path& path);
  std::filesystem::path FilmsFolder() const;
  std::filesystem::path FolderOf(int id) const;
  static std::filesystem::path StreamFolderOf(int id);

  void Enqueue(Request request);
  void Withdraw(int id);
  void Erase(int id);

  // With the lock held.
  RequestPtr FindRequest(int id) const;
  RequestPtr NextRequest() const;
  /// Removes what a withdrawn request has fetched, unless its film is whole or is wanted again.
  void TidyAfter(const Request& request) const;

  // On the worker.
  void Serve(const std::stop_token& ending);
  void Fetch(HttpSession& session, const RequestPtr& request, const std::stop_token& ending);
  void Conclude(const RequestPtr& request, const char* method, const std::string& detail);

  const NetworkAccessPtr requestAccess;
  const std::shared_ptr<const NetworkListeningInterface> link;
  const Patience requestPatience;

  // Main thread only.
  bool external = false;
  std::string directoryName = "videos";
  std::string dirPrefix;

  mutable std::mutex requestsLock;
  std::condition_variable_any requested;
  std::vector<RequestPtr> requests;
  RequestPtr active;
  std::set<int> completed;
  bool filmsHeld = false;
  bool audioHeld = false;

  std::jthread fetcher;
};

}  // namespace tolm
