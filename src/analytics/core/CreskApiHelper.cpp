/*
 * Raises the closing event at quit and empties Mixpanel's queue when the focus is lost.
 */
#include "analytics/core/CreskApiHelper.h"

#include "analytics/core/CreskAPI.h"
#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"
#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Service.h"
#include "platform/host/Mixpanel.h"

namespace tolm {

void CreskApiHelper::OnApplicationQuit() {
  // No test for disabled analytics is needed, since CreskAPI adds this component only after
  // finding it enabled.
  EventManager::TriggerEvent(CreskEventConstants::AppClose, CreskAPI::GetAppParams({}));
}

void CreskApiHelper::OnApplicationFocus(bool focused) {
  Mixpanel* mixpanel = Service<Mixpanel>::Find();
  if (!focused && !CreskSettings::DisableAll() && mixpanel) mixpanel->FlushQueue();
}

}  // namespace tolm
