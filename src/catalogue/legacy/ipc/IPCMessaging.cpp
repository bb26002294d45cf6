#include "catalogue/legacy/ipc/IPCMessaging.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "platform/engine/io/JsonFields.h"

namespace tolm::IPCMessaging {

using nlohmann::json;

std::string IIPC_Message::ToJson() const {
  json object = {{"command", GetCommand()}};
  AddFields(object);
  return object.dump(-1, ' ', /*ensure_ascii=*/true, json::error_handler_t::replace);
}

std::optional<IPC_BaseMessage> IPC_BaseMessage::Parse(std::string_view text) {
  const json document = ParseJson(text);
  if (document.is_null()) return std::nullopt;
  IPC_BaseMessage message("");
  JsonFields(document).Read("command", message.command);
  return message;
}

void IPC_RequestVideo::AddFields(json& object) const {
  object["datajson"] = serializedVideoInfo;
  object["targetfolder"] = finalPath;
}

// The two requests spell the key differently, and the downloader reads each as it is spelt here.
void IPC_CancelVideoRequest::AddFields(json& object) const { object["videoid"] = videoID; }

void IPC_GetVideoRequestProgress::AddFields(json& object) const { object["videoID"] = videoID; }

IPC_HeartbeatResponse IPC_HeartbeatResponse::Parse(std::string_view text) {
  const json document = ParseJson(text);
  const JsonFields fields(document);
  IPC_HeartbeatResponse response;
  if (const auto current = fields.Object("currentdownload")) {
    int id = 0;
    double progress = 0;
    current->Read("id", id);
    current->Read("progress", progress);
    // Beyond a float's range the conversion would be undefined.
    constexpr double kLargest = std::numeric_limits<float>::max();
    response.SetToDownloading(id, static_cast<float>(std::clamp(progress, -kLargest, kLargest)));
  }
  fields.Read("queued", response.queuedToDownload);
  fields.Read("downloaded", response.downloaded);
  return response;
}

void IPC_HeartbeatResponse::AddFields(json& object) const {
  json& current = object["currentdownload"];
  if (downloading) current = {{"id", downloading->setID}, {"progress", downloading->progress}};
  object["queued"] = queuedToDownload;
  object["downloaded"] = downloaded;
}

}  // namespace tolm::IPCMessaging
