/*
 * Puts yes-or-no questions to the consent plug-in through Ask, which turns a failed call into a
 * plain no. The check for the European Union is different: its answer arrives later, so
 * HandleCheckAndroid returns an object of flags that the caller polls. A stored preference can
 * also settle whether a choice was made or the location validated.
 */
#include "analytics/consent/AnalyticsUserConsentUtil.h"

#include "analytics/crash/CrashReports.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/PreferenceStore.h"

namespace tolm {
namespace {

/// False when the call fails.
template <class Call>
bool Ask(Call call) {
  try {
    // The call may be a lambda or a pointer to a member function of ConsentPlugin; std::invoke
    // takes both.
    return std::invoke(call, Service<ConsentPlugin>::Get());
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the consent plug-in failed: {}", error.what()));
    CrashReports::Notify(error);
    return false;
  }
}

// Any stored value but -1 counts, even 0: a preference of 0 gives 0 != -1, hence true.
bool IsSet(const char* preference) { return Preferences().GetInt(preference, -1) != -1; }

}  // namespace

using Util = AnalyticsUserConsentUtil;

std::shared_ptr<Util::RunEUCheck> Util::RunEUCheck::HandleCheckAndroid() {
  // Both callbacks share ownership of the check, so a late answer still finds its flags alive.
  auto check = std::make_shared<RunEUCheck>();
  // The answer goes first, so that whoever sees a flag sees it too.
  const auto onCheckComplete = [check](bool isUserInEU) {
    check->isEU = isUserInEU;
    check->isCheckComplete = true;
  };
  const auto onError = [check] {
    check->isEU = false;
    check->didErrorOccur = true;
  };
  const bool started = Ask([&](ConsentPlugin& plugin) {
    plugin.checkForEU(true, std::make_shared<AndroidGDPRUtilCallback>(onCheckComplete, onError));
    return true;
  });
  // Without this flag, a caller that polls for an answer could wait for ever after a failed call.
  if (!started) check->didErrorOccur = true;
  return check;
}

bool Util::HasUserChosenConsentOption() {
  return Ask(&ConsentPlugin::hasPreviouslyChosenConsentOption) || IsSet(ANALYTICS_USER_CONSENT_KEY);
}

bool Util::DidUserConsent() { return Ask(&ConsentPlugin::getConsentValue); }

void Util::SetUserConsented(bool consented) {
  Ask([&](ConsentPlugin& plugin) {
    plugin.setUserConsented(consented);
    return true;
  });
}

bool Util::GetLocationWasValidated() {
  return IsSet(LOCATION_ANALYTICS_VALIDATED) || Ask(&ConsentPlugin::safeToUseAnalyticsIfError);
}

}  // namespace tolm
