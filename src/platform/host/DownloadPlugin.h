#pragma once

#include <string>

namespace tolm {

/// The host's download queue; a `Service`. No call waits for the disk or the network.
///
/// It reports through `Messages::Post` to the object named `kReceiver`:
///
///     OnServiceStateChanged  "state"           OnDownloadAdded        "id;state"
///     OnProgressChanged      "id;0.25"         OnDownloadCompleted    "id;onlyAudio"
///     OnDownloadCanceled     "id"              OnDownloadFailed       "id;error"
///     OnContentDeleted       "id"              OnContentStateChanged  "id;state"
class DownloadPlugin {
 public:
  static constexpr const char* kReceiver = "ContentDownloader";

  enum class ContentState {
    DOWNLOADING,
    QUEUED,
    CANCELED,
    NOT_SET_TO_DOWNLOAD,
    ERROR,
    DOWNLOADED_WITH_UPDATE,
    DOWNLOADED,
  };
  enum class ServiceState { DOWNLOADING, WAITING, INACTIVE };

  virtual ~DownloadPlugin() = default;

  /// Answers whether this call paused them. With `allowBypassOfPause`, the sound files of a film
  /// about to be streamed are still fetched.
  virtual bool pauseDownloads(bool allowBypassOfPause) = 0;
  virtual void resumeDownloads() = 0;
  virtual void cancelDownload(int id) = 0;

  virtual ContentState getContentState(int id) const = 0;
  virtual ServiceState getServiceState() const = 0;
  /// From 0 to 1.
  virtual float getProgress(int id) const = 0;
  virtual int getDownloadCount() const = 0;
  /// Counted from 0; -1 for a film that is not queued.
  virtual int getPositionInQueue(int id) const = 0;
  /// The finished, running and queued films, each id followed by a comma.
  virtual std::string getAllDownloads() const = 0;

  virtual void setDownloadOverWifiOnly(bool value) = 0;
  virtual bool getDownloadOverWifiOnly() const = 0;

  /// Whether the film lacks no sound file that streaming it needs.
  virtual bool isStreamingAudioDownloadComplete(int id) const = 0;
  /// Whether the film's latest download is one made only to stream it.
  virtual bool isStreaming(int id) const = 0;
};

}  // namespace tolm
