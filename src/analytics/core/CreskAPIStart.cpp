#include "analytics/core/CreskAPI.h"
#include "analytics/core/CreskApiHelper.h"
#include "analytics/identity/CreskDeviceService.h"
#include "analytics/settings/CreskLogger.h"
#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Guid.h"

namespace tolm {

void CreskAPI::Init(std::string kavrinId) {
  if (initialized) return;
  if (kavrinId.empty()) kavrinId = LoadOrCreateKavrinId();
  analyticsEnabled = !CreskSettings::DisableAll();
  if (!analyticsEnabled) return;

  InitializeComponents();
  Authenticate(kavrinId);
  SendOpenEvents();
  initialized = true;
}

std::string CreskAPI::LoadOrCreateKavrinId() {
  for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian}) {
    std::string stored = CreskDeviceService::LoadKavrinId(encoding);
    if (CreskDeviceService::IsValidKavrinId(stored)) return stored;
  }
  return NewGuid();
}

void CreskAPI::InitializeComponents() {
  libraryObject = SceneObject::Create("Cresk");
  libraryObject->KeepAcrossScenes();
  CreskLogger::SetLogLevel(CreskSettings::LogLevel());
  libraryObject->Add<CreskApiHelper>();
}

void CreskAPI::Authenticate(const std::string& kavrinId) {
  CreskDeviceService::SetUserId(CreskDeviceService::kAnonymousUser);
  CreskDeviceService::SetKavrinId(kavrinId);
  CreskDeviceService::SaveKavrinId();
  if (CreskSettings::DebugMode()) CreskDeviceService::SetUserId(CreskDeviceService::kTestUser);
}

void CreskAPI::SendOpenEvents() {
  if (CreskDeviceService::isNewDevice()) {
    AppNewDevice();
  } else {
    AppReturningDevice();
  }
  AppOpen();
  CreskDeviceService::CacheDevice();
}

}  // namespace tolm
