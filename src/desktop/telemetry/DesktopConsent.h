#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/io/PreferenceStore.h"
#include "platform/host/ConsentPlugin.h"

namespace tolm {

/// What is known of where the person is, without asking anybody on the network.
struct Whereabouts {
  std::string country;   ///< From the settings, such as "FR"; when given, it decides.
  std::string locale;    ///< Such as "en_US.UTF-8".
  std::string timeZone;  ///< Such as "America/New_York".

  static Whereabouts OfThisMachine(std::string country);

  /// True unless everything known says otherwise.
  bool MayBeInEurope() const;
};

/// Keeps the person's answer in a file. They are asked only where they may be in Europe, and there
/// nothing is sent until they allow it.
class DesktopConsent : public ConsentPlugin {
 public:
  /// Without an analytics key there is nothing to consent to: nobody is asked, and it stays off.
  DesktopConsent(std::filesystem::path file, bool hasAnalyticsKey, const Whereabouts& whereabouts)
      : answers(std::move(file)),
        hasAnalyticsKey(hasAnalyticsKey),
        inEurope(whereabouts.MayBeInEurope()) {}

  bool hasPreviouslyChosenConsentOption() override { return answers.Has(kConsented); }
  bool getConsentValue() override { return answers.GetBool(kConsented); }
  void setUserConsented(bool consented) override { answers.SetBool(kConsented, consented); }

  bool safeToUseAnalyticsIfError() override {
    return hasAnalyticsKey && answers.GetBool(kConsented, !inEurope);
  }

  void checkForEU(bool /*force*/, std::shared_ptr<GDPRResultsListener> listener) override {
    listener->onCheckComplete(hasAnalyticsKey && inEurope);
  }

 private:
  static constexpr const char* kConsented = "consented";

  PreferenceStore answers;
  const bool hasAnalyticsKey;
  const bool inEurope;
};

}  // namespace tolm
