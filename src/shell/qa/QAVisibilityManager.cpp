#include "shell/qa/QAVisibilityManager.h"

#include "platform/engine/core/Service.h"
#include "platform/host/BuildConfig.h"

namespace tolm {

bool QAVisibilityManager::isQABuild() {
  const BuildConfig* build = Service<BuildConfig>::Find();
  return build && build->CONTENT_QA && build->APPLICATION_ID != "com.kavrin.testing01";
}

}  // namespace tolm
