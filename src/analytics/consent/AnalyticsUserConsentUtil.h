#pragma once

#include <atomic>
#include <memory>

#include "platform/host/ConsentPlugin.h"

namespace tolm {

/// The bridge to the consent plug-in. A call that fails is logged and counts against analytics.
class AnalyticsUserConsentUtil {
 public:
  static constexpr const char* ANALYTICS_USER_CONSENT_KEY = "ANALYTICS_CONSENT_PREF";
  static constexpr const char* LOCATION_ANALYTICS_VALIDATED = "ANALYTICS_USER_LOCATION_VALIDATED";

  /// One check of whether the person is in the European Union. Its flags are set on any thread.
  class RunEUCheck : public GDPRResultsListener {
   public:
    std::atomic<bool> isEU = false;
    std::atomic<bool> isCheckComplete = false;
    std::atomic<bool> didErrorOccur = false;

    static std::shared_ptr<RunEUCheck> HandleCheckAndroid();

    void onCheckComplete(bool isUserInEU) override;
    void onError() override;
  };

  static bool HasUserChosenConsentOption();
  static bool DidUserConsent();
  static void SetUserConsented(bool consented);
  static bool GetLocationWasValidated();
};

}  // namespace tolm
