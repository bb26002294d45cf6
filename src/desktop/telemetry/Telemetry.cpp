/*
 * Wires telemetry together at startup: consent first, then the outbox, then the encoders that post
 * into it. The encoders receive the outbox by reference, so it has to be provided before them.
 * Firebase and Google Analytics share one installation GUID through the same function.
 */
#include "desktop/telemetry/Telemetry.h"

#include "desktop/telemetry/BugsnagEncoder.h"
#include "desktop/telemetry/DesktopConsent.h"
#include "desktop/telemetry/FirebaseEncoder.h"
#include "desktop/telemetry/GoogleAnalyticsEncoder.h"
#include "desktop/telemetry/MixpanelEncoder.h"
#include "platform/engine/core/Guid.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

/// Random, and made only once a service that may run asks for it.
std::string InstanceId() {
  // The GUID is stored on first use, so later calls and later runs get the same one as long as the
  // preferences last.
  constexpr const char* kKey = "analyticsInstanceId";
  if (!Preferences().Has(kKey)) Preferences().SetString(kKey, NewGuid());
  return Preferences().GetString(kKey);
}

}  // namespace

void ProvideTelemetry(const TelemetrySettings& settings) {
  Provide<ConsentPlugin, DesktopConsent>(Paths::Data() / "consent.json", settings.hasAnalyticsKey,
                                         Whereabouts::OfThisMachine(settings.country));

  // Every lane keeps its waiting reports in a file of its own in this folder.
  Outbox& outbox = Provide<Outbox, Outbox>(Paths::Data() / "outbox", Service<HttpClient>::Get());
  Provide<Mixpanel, MixpanelEncoder>(outbox, settings.mixpanelEndpoint);
  // InstanceId is passed as a function and not called here, so wiring alone creates no GUID.
  Provide<FirebaseAnalytics, FirebaseEncoder>(
      outbox,
      FirebaseEncoder::Project{settings.firebaseEndpoint, settings.firebaseAppId,
                               settings.firebaseApiSecret, settings.flushInterval},
      InstanceId);
  Provide<GoogleAnalyticsV4, GoogleAnalyticsEncoder>(outbox, settings.googleAnalyticsEndpoint,
                                                     InstanceId);
  Provide<Bugsnag, BugsnagEncoder>(outbox, settings.bugsnagEndpoint, Paths::Data() / "crash-note");
}

}  // namespace tolm
