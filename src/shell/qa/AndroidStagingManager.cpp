/*
 * Keeps a staging switch in a preferences file and lets clicks in a debug build flip it. The
 * static StagingMode is a copy of that stored value, taken at creation and updated by a flipping
 * click. OnFrame picks the banner from it, while HandleStagingModeClick counts taps and passes a
 * change to SetStaging, which stores it before resetting the app's flow.
 */
#include "shell/qa/AndroidStagingManager.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/scene/Singleton.h"
#include "shell/flow/StateController.h"
#include "shell/qa/Environments.h"

namespace tolm {
namespace {

constexpr const char* kStagingKey = "staging";
constexpr int kTapsToSwitchOn = 10;

const Color kStagingColor{0.59f, 0.06f, 0.06f, 0.63f};
const Color kSideloadColor{0, 0.74f, 0.74f, 0.63f};

}  // namespace

void AndroidStagingManager::OnCreate() {
  if (!loadDebug()) {
    Owner().DestroyNow();
  } else if (!BecomeSingleton(_instance, *this)) {
    return;
  }
  StagingMode = Staging();
}

void AndroidStagingManager::OnFrame() {
  const bool showBanner = StagingMode || SideloadedJson;
  ExitStagingArea->SetActive(showBanner);
  ClickableStagingArea->SetActive(!StagingMode);
  if (!showBanner) return;
  BannerText->SetText(StagingMode ? "STAGING MODE\n(click to exit)" : "SIDELOADED CONTENT");
  Background->color = StagingMode ? kStagingColor : kSideloadColor;
}

void AndroidStagingManager::HandleStagingModeClick() {
  if (!loadDebug()) return;
  ++TapCount;
  const bool isOn = Staging();
  // While the switch is off, the first tap sets the count to 1 and starts the 10-second window.
  // Taps two to nine match neither branch and only count; the tenth flips the switch. A tap after
  // the window becomes tap one of a new series. While it is on, a single tap is enough.
  if (!isOn && (TapCount == 1 || TimedOut())) {
    TapCount = 1;
    FirstTapSeconds = Time::Now();
  } else if (isOn || TapCount == kTapsToSwitchOn) {
    TapCount = 0;
    StagingMode = !isOn;
    SetStaging(!isOn);
  }
}

bool AndroidStagingManager::TimedOut() const {
  return Time::Now() > FirstTapSeconds + TIMEOUT_SECONDS;
}

bool AndroidStagingManager::Staging() { return GetPrefsBoolean(kStagingKey, false); }

void AndroidStagingManager::SetStaging(bool staging) {
  // Writing the value already stored must not reset the flow.
  if (staging == Staging()) return;
  PutPrefsBoolean(kStagingKey, staging);
  refreshedCache = true;
  StateController::instance->reset();
}

void AndroidStagingManager::FindStagingUrl() {
  const std::string host = HostsOf(CMSInterface::STAGING).domain;
  url = host.empty() ? ""
                     : "https://" + host + "/tarnwickhollow.dev/cms-json/google-play-staging.json";
}

bool AndroidStagingManager::loadDebug() { return Application::Info().isDebugBuild; }

PreferenceStore AndroidStagingManager::GetSharedPrefs() {
  return PreferenceStore(Paths::Data() / (std::string(KEY_PREFS) + ".json"));
}

bool AndroidStagingManager::GetPrefsBoolean(const std::string& key, bool defVal) {
  return GetSharedPrefs().GetBool(key, defVal);
}

void AndroidStagingManager::PutPrefsBoolean(const std::string& key, bool val) {
  GetSharedPrefs().SetBool(key, val);
}

}  // namespace tolm
