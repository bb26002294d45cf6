/*
 * Takes the start link from the host activity on the first frame, reports it if there is one, and
 * later resolves it to a film id on request.
 */
#include "shell/startup/DeeplinkManager.h"

#include "analytics/core/CreskAPI.h"
#include "analytics/crash/CrashReports.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/host/HostActivity.h"

namespace tolm {

void DeeplinkManager::OnCreate() { BecomeSingleton(instance, *this); }

void DeeplinkManager::OnFirstFrame() {
  Data = Service<HostActivity>::Get().getDeeplinkData();
  // No link stands as an empty text here; `Data` tells the two apart.
  properties = TextMap{{"deeplink", Data.value_or("")}, {"origin", "Android"}};
  if (!Data) return;
  CreskAPI::analytics().AppEvent("Content deeplink", properties);
  CrashReports::LeaveBreadcrumb("Deeplink", properties);
}

int DeeplinkManager::GetDataId() const {
  // A last part of "42" gives 42 without a look in the catalogue, so callers must check that such
  // a film exists.
  const std::string name = Split(Data.value_or(""), '/').back();
  if (const std::optional<int> id = ParseInt(name)) return *id;
  const DisplayContentPtr film = KavrinContentLoader::Instance->getContentForId(name);
  return film ? film->id : -1;
}

}  // namespace tolm
