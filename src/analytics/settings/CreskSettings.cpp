#include "analytics/settings/CreskSettings.h"

#include <utility>

#include "platform/engine/core/Service.h"

namespace tolm {

CreskSettings& CreskSettings::Instance() {
  if (CreskSettings* provided = NullableInstance()) return *provided;
  // Kept apart, so that the defaults are never taken for settings that were given.
  static CreskSettings defaults;
  return defaults;
}

CreskSettings* CreskSettings::NullableInstance() { return Service<CreskSettings>::Find(); }

std::filesystem::path CreskSettings::FullAssetPath() {
  return std::filesystem::path("Assets") / SettingsPath /
         (std::string(SettingsAssetName) + SettingsAssetExtension);
}

void CreskSettings::SetAuthenticateWithCore(bool value) {
  if (std::exchange(Instance().authenticateWithCore, value) != value) {
    ScriptingDefineSettingsChanged("KAVRIN_CORE");
  }
}

void CreskSettings::SettingsChanged() {
  if (onChangeCallback) onChangeCallback();
}

void CreskSettings::ScriptingDefineSettingsChanged(const std::string& defineSymbol) {
  if (scriptingDefineChangeCallback) scriptingDefineChangeCallback(defineSymbol);
}

}  // namespace tolm
