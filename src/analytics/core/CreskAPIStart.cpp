/*
 * Brings analytics up in a fixed order: services first, then the ids, then the events for the
 * opening, so that the services are running when the events go out. Init does this once per run;
 * the id comes from the caller, from storage or from a new GUID.
 */
#include "analytics/core/CreskAPI.h"
#include "analytics/core/CreskApiHelper.h"
#include "analytics/identity/CreskDeviceService.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "analytics/services/GoogleAnalyticsService.h"
#include "analytics/services/MixpanelService.h"
#include "analytics/settings/CreskLogger.h"
#include "analytics/settings/CreskSettings.h"
#include "analytics/timing/FPSCalculator.h"
#include "platform/engine/core/Guid.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/input/Headset.h"
#include "platform/host/GoogleAnalyticsV4.h"

namespace tolm {

void CreskAPI::Init(std::string kavrinId) {
  if (_initialized) return;
  if (kavrinId.empty()) kavrinId = LoadOrCreateKavrinId();
  analyticsEnabled = !CreskSettings::DisableAll();
  // Leaves _initialized false, so a later call to Init reads the settings afresh and can still
  // start everything.
  if (!analyticsEnabled) return;

  InitializeComponents();
  Authenticate(kavrinId);
  SendOpenEvents();
  _initialized = true;
}

std::string CreskAPI::LoadOrCreateKavrinId() {
  // An id may have been stored in either encoding. Text read in the wrong one should fail the
  // validity test, and the next is tried; if neither gives a valid id, a new one is made.
  for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian}) {
    std::string stored = CreskDeviceService::LoadKavrinId(encoding);
    if (CreskDeviceService::IsValidKavrinId(stored)) return stored;
  }
  return NewGuid();
}

void CreskAPI::InitializeComponents() {
  remoteConfig();
  libraryObject = SceneObject::Create("Cresk");
  libraryObject->KeepAcrossScenes();
  // Each service is started only if its plug-in is present on this platform.
  if (Service<Mixpanel>::Find()) MixpanelService::instance().Init();
  if (Service<FirebaseAnalytics>::Find()) FirebaseAnalyticsService::instance().Init();
  if (Service<GoogleAnalyticsV4>::Find()) GoogleAnalyticsService::instance().Init();
  CreskLogger::SetLogLevel(CreskSettings::LogLevel());

  libraryObject->Add<CreskApiHelper>();
  fpsCalculator = libraryObject->Add<FPSCalculator>();
  // Without a headset the target is 0.
  fpsCalculator->SetTargetFrameRate(Headset::isPresent ? Headset::refreshRate : 0);
}

void CreskAPI::Authenticate(const std::string& kavrinId) {
  CreskDeviceService::SetUserId(CreskDeviceService::kAnonymousUser);
  CreskDeviceService::SetKavrinId(kavrinId);
  CreskDeviceService::SaveKavrinId();
  // Must follow the anonymous id set above, which would otherwise replace the test user.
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
