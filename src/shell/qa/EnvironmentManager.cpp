/*
 * Copies the QA settings from the stored preferences into this component, and writes edited ones
 * back. LoadConfig fills the fields on the first frame. Apply is static and leaves those fields
 * alone: it writes to the stores and restarts the app.
 */
#include "shell/qa/EnvironmentManager.h"

#include <map>

#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/host/ContentManager.h"
#include "platform/host/HostActivity.h"
#include "shell/qa/FPSCounter.h"

namespace tolm {
namespace {

const std::map<CMSInterface, std::string> kNames{{CMSInterface::DEVELOPMENT, "DEV"},
                                                 {CMSInterface::STAGING, "STAGING"},
                                                 {CMSInterface::RELEASE, "PROD"}};

// U+200B has no width, so an ID that kept one would look right on screen yet compare as different.
std::string WithoutZeroWidthSpaces(const std::string& text) {
  return ReplaceAll(text, "\u200B", "");
}

}  // namespace

void EnvironmentManager::OnFirstFrame() {
  Instance = this;
  LoadConfig();
}

void EnvironmentManager::LoadConfig() {
  const ContentManager& stored = Service<ContentManager>::Get();
  ShowUnlistedContent = stored.getUnlistedAllowedPref(true);
  SetCountryCode(stored.getCountryQAPref(""));
  SetPartnerId(stored.getPartnerIdPref(""));
  SetWatermark(stored.getWatermarkIdPref(""));
  SetFPS_ENABLE(Preferences().GetInt(FPSCounter::Key) == 1);
  // With nothing stored the active environment stays empty, which is distinct from any of the
  // three names.
  if (const auto environment = stored.getCMSEnvironmentPref()) {
    SetActiveEnvironment(kNames.at(*environment));
  }
}

void EnvironmentManager::Apply(const std::string& environment, bool showUnlisted,
                               const std::string& partnerId, const std::string& watermark,
                               const std::string& countryCode, bool fpsToggle) {
  ContentManager& stored = Service<ContentManager>::Get();
  // The map runs from value to name, so the name is found by a walk. An empty name, which QAMenu
  // passes when no environment was chosen, matches nothing.
  for (const auto& [value, name] : kNames) {
    if (name == environment) stored.setCMSEnvironmentPref(value);
  }
  stored.setUnlistedAllowedPref(showUnlisted);
  stored.setCountryQAPref(WithoutZeroWidthSpaces(countryCode));
  stored.setPartnerIdPref(WithoutZeroWidthSpaces(partnerId));
  stored.setWatermarkIdPref(WithoutZeroWidthSpaces(watermark));
  Preferences().SetInt(FPSCounter::Key, fpsToggle ? 1 : 0);
  // Comes last, so that every setting has been handed to its store before the restart.
  Service<HostActivity>::Get().restartApplication();
}

}  // namespace tolm
