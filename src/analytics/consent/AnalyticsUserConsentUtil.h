#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "platform/host/ConsentPlugin.h"

namespace tolm {

/// The bridge to the consent plug-in. A call that fails is logged and counts against analytics.
class AnalyticsUserConsentUtil {
 public:
  static constexpr const char* ANALYTICS_USER_CONSENT_KEY = "ANALYTICS_CONSENT_PREF";
  static constexpr const char* LOCATION_ANALYTICS_VALIDATED = "ANALYTICS_USER_LOCATION_VALIDATED";

  /// What the plug-in calls back with the answer of a check, on any thread.
  class AndroidGDPRUtilCallback final : public GDPRResultsListener {
   public:
    AndroidGDPRUtilCallback(std::function<void(bool)> onCheckCompleteCallback,
                            std::function<void()> onErrorCallback)
        : onCheckCompleteCallback(std::move(onCheckCompleteCallback)),
          onErrorCallback(std::move(onErrorCallback)) {}

    void onCheckComplete(bool isUserInEU) override { onCheckCompleteCallback(isUserInEU); }
    void onError() override { onErrorCallback(); }

   private:
    std::function<void(bool)> onCheckCompleteCallback;
    std::function<void()> onErrorCallback;
  };

  /// One check of whether the person is in the European Union. Its flags are set on any thread.
  class RunEUCheck {
   public:
    std::atomic<bool> isEU = false;
    std::atomic<bool> isCheckComplete = false;
    std::atomic<bool> didErrorOccur = false;

    static std::shared_ptr<RunEUCheck> HandleCheckAndroid();
  };

  static bool HasUserChosenConsentOption();
  static bool DidUserConsent();
  static void SetUserConsented(bool consented);
  static bool GetLocationWasValidated();
};

}  // namespace tolm
