#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolm {

/// The host's side of the catalogue: it fetches the feed and knows where each film's files are.
/// A `Service`; no call waits for the network. A text that it does not have is empty.
class ContentPlugin {
 public:
  /// Called on a thread of the plug-in's choosing.
  class DeserializeCallback {
   public:
    /// A JSON array of film records.
    virtual void onContentUpdated(std::string contentArray) = 0;
    /// A JSON object, or nothing when the catalogue has no configuration.
    virtual void onConfigurationUpdated(std::string configuration) = 0;

   protected:
    ~DeserializeCallback() = default;
  };

  virtual ~ContentPlugin() = default;

  virtual void addListener(DeserializeCallback& listener) = 0;
  /// No callback is under way, or follows, once this returns.
  virtual void removeListener(DeserializeCallback& listener) = 0;

  virtual bool contentQA() const = 0;
  virtual void setContentQA(bool value) = 0;
  virtual void setPlatform(const std::string& platform) = 0;

  /// Where the next catalogue is to come from, such as "ONLINE". False for an unknown name.
  virtual bool setContentLoadingType(const std::string& type) = 0;
  /// Where the current catalogue came from.
  virtual std::string getContentLoadingTypeAsString() const = 0;
  virtual std::string getLoadingURL() const = 0;
  virtual std::string getCategoriesUrl() const = 0;

  /// Both are answered through `onContentUpdated`; the second looks at the device alone.
  virtual void reloadAllContent(bool force) = 0;
  virtual void refreshLocalContent() = 0;
  /// Answered through `onConfigurationUpdated`.
  virtual void fetchConfigurationData() = 0;
  /// The category list that goes with the catalogue last delivered.
  virtual std::string getCategoriesSerialized() const = 0;
  /// One film's record, as it stands in the feed.
  virtual std::string getContentDisplayData(int id) const = 0;

  /// Whether the film's files are on the device.
  virtual bool isLocal(int id) const = 0;
  /// Whether the film can be fetched from its catalogue.
  virtual bool isLink(int id) const = 0;
  virtual bool checkForContentUpdate(int id) const = 0;
  /// The versions of the video and of each sound file on the device, with commas between them.
  virtual std::string getLocalVideoVersionInfo(int id) const = 0;

  /// A path or an address.
  virtual std::string getVideo(int camera, int id) const = 0;
  virtual std::string getVideoFormat(int camera, int id) const = 0;
  virtual std::string getEmbeddedAudioType(int camera, int id) const = 0;
  /// Whether the film's sound is in files of its own.
  virtual bool hasAudio(int camera, int id) const = 0;
  virtual std::vector<std::string> getAudio(int camera, int id) const = 0;
  /// Paths or addresses, with '|' between them.
  virtual std::optional<std::string> Get360StaticImagesForContent(int id) const = 0;

  /// True when the film can be streamed now; otherwise the download plug-in says when.
  virtual bool prepareStreaming(int id) = 0;
  virtual void downloadContent(int id) = 0;
  virtual void deleteContent(int id) = 0;
};

}  // namespace tolm
