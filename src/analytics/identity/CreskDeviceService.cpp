/*
 * Holds the two analytics ids in static memory and keeps two separate things under the data
 * folder: a marker folder and a file with the kavrin id. A setter stores the id before it raises
 * the event, so a listener that asks for the id sees the new value. The setters write no file
 * themselves; SaveKavrinId does that when called, and LoadKavrinId returns the text without
 * storing it in kavrinId.
 */
#include "analytics/identity/CreskDeviceService.h"

#include <fmt/format.h>

#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"
#include "analytics/settings/CreskLogger.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Guid.h"
#include "platform/engine/io/Paths.h"

namespace tolm {

void CreskDeviceService::SetUserId(const std::string& value) {
  userId = value;
  TriggerSetUserIdEvent(value);
}

void CreskDeviceService::SetKavrinId(const std::string& value) {
  kavrinId = value;
  TriggerSetKavrinIdEvent(value);
}

void CreskDeviceService::TriggerSetUserIdEvent(const std::string& uid) {
  EventManager::TriggerEvent(CreskEventConstants::SetUserId, {{"userId", uid}});
}

void CreskDeviceService::TriggerSetKavrinIdEvent(const std::string& id) {
  EventManager::TriggerEvent(CreskEventConstants::SetKavrinId, {{"kavrinId", id}});
}

std::filesystem::path CreskDeviceService::FullCachePath() {
  return Paths::Data() / kavrinAnalyticsCachePath / Application::kProductName;
}

bool CreskDeviceService::isNewDevice() {
  std::error_code ignored;
  // With an error code, is_directory returns false instead of throwing, so a folder that cannot be
  // examined counts as a new device.
  return !std::filesystem::is_directory(FullCachePath(), ignored);
}

void CreskDeviceService::CacheDevice() { FileIOService::CreateDirectory(FullCachePath()); }

void CreskDeviceService::ClearCache() {
  std::error_code error;
  // Only the marker goes. The id file is in another folder, so LoadKavrinId can still find the old
  // id afterwards.
  if (!isNewDevice()) std::filesystem::remove_all(FullCachePath(), error);
  if (error) {
    CreskLogger::LogError(fmt::format("CRESK: ERROR when deleting file: {0}, error: {1}",
                                      FullCachePath().native(), error.message()));
    // When the removal fails, both ids stay in memory.
    return;
  }
  // Cleared directly and not through the setters, so no event is raised for the empty ids.
  userId.clear();
  kavrinId.clear();
}

std::string CreskDeviceService::LoadKavrinId(TextEncoding encoding) {
  return FileIOService::LoadFile(Paths::Data() / kavrinIdCachePath, kavrinIdFileName, encoding);
}

void CreskDeviceService::SaveKavrinId() {
  if (kavrinId.empty()) {
    CreskLogger::LogWarning("Save kavrinId failed. Can not save empty kavrin Id");
    return;
  }
  // An id already in the file stays there, so after the first save a changed kavrinId lives in
  // memory only.
  FileIOService::SaveFileContents(kavrinId, Paths::Data() / kavrinIdCachePath, kavrinIdFileName);
}

bool CreskDeviceService::IsValidKavrinId(const std::string& value) { return IsGuid(value); }

}  // namespace tolm
