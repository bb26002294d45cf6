#include "shell/qa/AndroidStagingManager.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/io/PreferenceStore.h"

namespace tolm {
namespace {

PreferenceStore GetSharedPrefs() {
  return PreferenceStore(Paths::Data() / (std::string(AndroidStagingManager::KEY_PREFS) + ".json"));
}

}  // namespace

bool AndroidStagingManager::Staging() { return GetPrefsBoolean("staging", false); }

bool AndroidStagingManager::loadDebug() { return Application::Info().isDebugBuild; }

bool AndroidStagingManager::GetPrefsBoolean(const std::string& key, bool defVal) {
  return GetSharedPrefs().GetBool(key, defVal);
}

void AndroidStagingManager::PutPrefsBoolean(const std::string& key, bool val) {
  GetSharedPrefs().SetBool(key, val);
}

}  // namespace tolm
