#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/core/OrderedMap.h"

namespace tolm {

/// The side of the download plug-in that the older catalogue uses: downloads of plain lists of
/// addresses, each film in a folder of its own with a JSON text beside its files. A `Service`; it
/// reports as `DownloadPlugin` does.
///
/// Paths and addresses come from catalogues, so no call acts outside the app's own folders.
class DownloadRequestPlugin {
 public:
  using Texts = std::vector<std::string>;

  static constexpr const char* kPlayerActivity = "PlayerActivity";

  /// What a tap on a notification opens.
  struct Intent {
    using Extras = OrderedMap<std::variant<bool, int, std::string>>;

    std::string activity;
    Extras extras;
  };

  struct Notification {
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<Intent> resultIntent;
  };

  struct DownloadItem {
    int contentId = 0;
    Texts urls;
    /// Written last, with the names of the files in place of their addresses.
    std::optional<std::string> json;
    std::optional<Notification> notification;
  };

  virtual ~DownloadRequestPlugin() = default;

  virtual void downloadContent(const DownloadItem& item) = 0;
  virtual void downloadContent(const DownloadItem& item, const std::string& folder) = 0;
  virtual void downloadStreamingAudio(const DownloadItem& item) = 0;
  /// Queues the pictures that downloaded films lack by that catalogue, and answers those films.
  virtual std::vector<int> updateAllThumbnails(const std::string& catalogue) = 0;
  /// Stops fetching until the next request.
  virtual void disconnectDownloadService() = 0;
  /// -1 when there is none.
  virtual int getActiveDownload() const = 0;
  virtual bool hasActivity(const std::string& className) const = 0;

  /// Both answer whether everything was deleted.
  virtual bool deleteFile(const std::string& file) = 0;
  virtual bool deleteFiles(const Texts& files) = 0;
  virtual void deleteContent(int id) = 0;

  virtual std::string getExternalStorageDirectory() const = 0;
  virtual bool hasExternalStorage() const = 0;
  virtual bool HasContentOnExternalStorage(bool recursive) const = 0;
  /// The first folder there that holds a film; empty when none does.
  virtual std::string SearchForContentExternally(bool recursive) const = 0;
  virtual void useExternalStorage(bool value) = 0;
  virtual bool getUseExternalStorage() const = 0;
  virtual void setDirectoryName(const std::string& name) = 0;
  virtual void setDirPrefix(const std::string& prefix) = 0;

  virtual bool isDownloaded(int id) const = 0;
  virtual bool isLocalAudioDownloadComplete(int id) const = 0;
  // Where the files of these addresses are kept.
  virtual std::string getLocalVideoPath(int id, const std::string& url) const = 0;
  virtual Texts getLocalAudioPaths(int id, const Texts& urls) const = 0;
  virtual Texts getStreamingAudioPaths(int id, const Texts& urls) const = 0;

  // The paths of the films' JSON files, then their texts.
  virtual std::string getJsonForId(int id) const = 0;
  virtual Texts getJsonsForLocalContent(const std::vector<int>& ids) const = 0;
  virtual std::string getJsonValuesForId(int id) const = 0;
  virtual Texts getJsonValuesForLocalContent() const = 0;

  virtual std::string getConfigFilePath() const = 0;
  virtual std::string getConfigFileContents() const = 0;
};

}  // namespace tolm
