/*
 * Decides whether this is a QA build, and in one creates the QA objects under its owner; in other
 * builds the owner is destroyed.
 */
#include "shell/qa/QAVisibilityManager.h"

#include "platform/engine/core/Service.h"
#include "platform/host/BuildConfig.h"

namespace tolm {

bool QAVisibilityManager::isQABuild() {
  const BuildConfig* build = Service<BuildConfig>::Find();
  // Without a registered BuildConfig the answer is false.
  return build && build->CONTENT_QA && build->APPLICATION_ID != "com.kavrin.testing01";
}

void QAVisibilityManager::OnCreate() {
  if (!isQABuild()) {
    Owner().DestroyNow();
    return;
  }
  // A zero local position puts it exactly on its new parent.
  if (qaObject) SceneObject::Instantiate(qaObject, &Owner()).transform.SetLocalPosition({});
  for (const ObjectTemplate& build : qaObjects) {
    SceneObject::Instantiate(build).SetParent(&Owner(), Keep::WorldPlacement);
  }
}

}  // namespace tolm
