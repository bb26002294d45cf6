#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the app and the background downloader say to each other.
namespace tolm::IPCMessaging {

struct MESSAGE_CONSTANTS {
  static constexpr const char* HEARTBEAT = "HB";
  static constexpr const char* REQUEST_VIDEO = "RV";
  static constexpr const char* CANCEL_VIDEO = "CV";
  static constexpr const char* VIDEO_PROGRESS = "VP";
};

struct IIPC_Message {
  virtual ~IIPC_Message() = default;

  virtual std::string GetCommand() const = 0;
  /// Compact, and all ASCII.
  std::string ToJson() const;

 private:
  virtual void AddFields(nlohmann::json&) const {}
};

struct IPC_BaseMessage : IIPC_Message {
  explicit IPC_BaseMessage(std::string command) : command(std::move(command)) {}
  /// Empty for the text "null". Throws when the text is not a message.
  static std::optional<IPC_BaseMessage> Parse(std::string_view text);

  std::string GetCommand() const override { return command; }

  std::string command;
};

struct IPC_RequestHeartbeat : IPC_BaseMessage {
  IPC_RequestHeartbeat() : IPC_BaseMessage(MESSAGE_CONSTANTS::HEARTBEAT) {}
};

struct IPC_RequestVideo : IPC_BaseMessage {
  IPC_RequestVideo(std::string info, std::string path)
      : IPC_BaseMessage(MESSAGE_CONSTANTS::REQUEST_VIDEO),
        serializedVideoInfo(std::move(info)),
        finalPath(std::move(path)) {}

  std::string serializedVideoInfo;
  std::string finalPath;

 private:
  void AddFields(nlohmann::json& object) const override;
};

struct IPC_CancelVideoRequest : IPC_BaseMessage {
  explicit IPC_CancelVideoRequest(int id)
      : IPC_BaseMessage(MESSAGE_CONSTANTS::CANCEL_VIDEO), videoID(id) {}

  int videoID;

 private:
  void AddFields(nlohmann::json& object) const override;
};

struct IPC_GetVideoRequestProgress : IPC_BaseMessage {
  explicit IPC_GetVideoRequestProgress(int id)
      : IPC_BaseMessage(MESSAGE_CONSTANTS::VIDEO_PROGRESS), videoID(id) {}

  int videoID;

 private:
  void AddFields(nlohmann::json& object) const override;
};

struct DownloadSetReport {
  int setID = 0;
  float progress = 0;  ///< From 0 to 1.
};

/// The downloader's answer to a heartbeat.
struct IPC_HeartbeatResponse : IPC_BaseMessage {
  IPC_HeartbeatResponse() : IPC_BaseMessage(MESSAGE_CONSTANTS::HEARTBEAT) {}
  /// Throws when the text does not fit.
  static IPC_HeartbeatResponse Parse(std::string_view text);

  std::optional<DownloadSetReport> Current() const { return downloading; }
  std::vector<int> QueuedToDownload() const { return queuedToDownload; }
  std::vector<int> Downloaded() const { return downloaded; }

  // For the downloader's side.
  void SetToDownloading(int setID, float progress) { downloading = {setID, progress}; }
  void AddToQueuedToDownload(int setID) { queuedToDownload.push_back(setID); }
  void AddToDownloaded(int setID) { downloaded.push_back(setID); }

  std::optional<DownloadSetReport> downloading;
  std::vector<int> queuedToDownload;
  std::vector<int> downloaded;

 private:
  void AddFields(nlohmann::json& object) const override;
};

}  // namespace tolm::IPCMessaging
