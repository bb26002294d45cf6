#include "analytics/core/CreskApiHelper.h"

#include "analytics/core/CreskAPI.h"
#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"

namespace tolm {

void CreskApiHelper::OnApplicationQuit() {
  EventManager::TriggerEvent(CreskEventConstants::AppClose, CreskAPI::GetAppParams({}));
}

}  // namespace tolm
