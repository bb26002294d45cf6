/*
 * Creates the settings as children of one lasting object and finds them again there.
 */
#include "home/settings/SettingsManager.h"

#include "platform/engine/scene/Singleton.h"

namespace tolm {

void SettingsManager::OnCreate() {
  // A second manager stops here, so the settings are not created twice.
  if (!BecomeSingleton(Instance, *this)) return;
  for (const ObjectTemplate& option : SettingsScripts) {
    if (option) SceneObject::Instantiate(option, &Owner());
  }
}

std::vector<SettingsOptionDefine*> SettingsManager::ShownOptions() const {
  auto options = Owner().GetAllInChildren<SettingsOptionDefine>();
  std::erase_if(options, [](const SettingsOptionDefine* option) { return !option->ShouldShow(); });
  return options;
}

}  // namespace tolm
