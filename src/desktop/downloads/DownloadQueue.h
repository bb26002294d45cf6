#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "desktop/downloads/FileDownload.h"
#include "desktop/films/FilmLibrary.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/host/DownloadPlugin.h"
#include "platform/host/NetworkListeningInterface.h"

namespace tolm {

/// The download plug-in: one film at a time, in a queue that outlasts the process.
///
/// Calls only change what is in memory. One worker does all the fetching and all the writing, and
/// brings the disk into line with memory as it goes, so no caller ever waits for either.
class DownloadQueue : public DownloadPlugin {
 public:
  DownloadQueue(std::shared_ptr<FilmLibrary> library, NetworkAccessPtr access,
                std::shared_ptr<const NetworkListeningInterface> network, Patience patience = {});

  // For the content plug-in.

  /// Turns to that catalogue's downloads and goes on with its queue. Reads the disk.
  void Open(const Shelf& newShelf);
  /// Takes a new catalogue, in which queued and downloaded films may have changed.
  void Offer(std::vector<FilmPtr> films);
  /// `handler` is called on the worker after each finished download, and must not call back.
  void SetOnFilmStored(std::function<void()> handler);

  void Add(int id);
  /// True when nothing is missing; otherwise the tracks are fetched ahead of the queue.
  bool PrepareStream(int id);
  virtual void Delete(int id);

  bool pauseDownloads(bool allowBypassOfPause) override;
  void resumeDownloads() override;
  void cancelDownload(int id) override;
  ContentState getContentState(int id) const override;
  ServiceState getServiceState() const override;
  float getProgress(int id) const override;
  int getDownloadCount() const override;
  int getPositionInQueue(int id) const override;
  std::string getAllDownloads() const override;
  void setDownloadOverWifiOnly(bool value) override;
  bool getDownloadOverWifiOnly() const override { return wifiOnly; }
  bool isStreamingAudioDownloadComplete(int id) const override;
  bool isStreaming(int id) const override;

 protected:
  /// -1 for none.
  int RunningFilm() const;
  static void Post(const char* method, int id, const std::string& detail = "");
  /// What the app is told of trouble with the disk.
  static const char* StorageReason(const std::system_error& error);

 private:
  static constexpr const char* kWifiOnlyKey = "wifiOnly";

  enum class Purpose { Keep, Stream };
  enum class Pause { None, AllButStreams, All };

  /// Made with braces: the clang that clang-tidy uses cannot fill an aggregate from parentheses.
  struct Job {
    FilmPtr film;
    Purpose purpose = Purpose::Keep;
    float progress = 0;
  };
  using JobPtr = std::shared_ptr<Job>;

  // With the mutex held.
  JobPtr FindJob(int id, Purpose purpose) const;
  JobPtr ShownJob(int id) const;
  JobPtr NextJob() const;
  ContentState StateOf(int id) const;
  void Insert(const FilmPtr& film, Purpose purpose);
  void Remove(const JobPtr& job);
  void PostState(int id) const;
  void Changed();

  // On the worker.
  void Work(const std::stop_token& ending);
  void Run(HttpSession& session, const JobPtr& job, const std::stop_token& ending);
  bool FetchFiles(HttpSession& session, Job& job, const std::function<bool()>& stop);
  void Report(Job& job, float progress);
  void Finish(const JobPtr& job);
  void Fail(const JobPtr& job, const std::string& reason, const std::string& detail,
            bool worthResuming = false);
  void DoChores(std::unique_lock<std::mutex>& lock);

  const std::shared_ptr<FilmLibrary> library;
  const NetworkAccessPtr access;
  const std::shared_ptr<const NetworkListeningInterface> network;
  const Patience patience;
  PreferenceStore settings;
  std::atomic<bool> wifiOnly;
  Shelf shelf;  ///< Changes only while there is no worker.
  std::chrono::steady_clock::time_point lastReport;

  mutable std::mutex mutex;
  std::condition_variable_any wake;
  std::vector<JobPtr> jobs;
  JobPtr running;
  Pause pause = Pause::None;
  ServiceState serviceState = ServiceState::INACTIVE;
  std::set<int> streamed;
  std::function<void()> onFilmStored;
  bool unsaved = false;  ///< The queue or the setting differs from what is on the disk.
  std::set<int> untidy;  ///< Films whose folders do.

  std::jthread worker;
};

}  // namespace tolm
