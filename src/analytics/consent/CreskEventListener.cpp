/*
 * Decides at start-up whether analytics may collect, then starts it, disabled if need be.
 * InitCresk takes an earlier choice, or else asks the plug-in about the European Union; only a
 * person found to be there must answer first, through the dialog that MaybeShowUserConsentDialog
 * raises. Each of these paths leads to ContinueInit, which writes the decision to CreskSettings
 * before StartAnalyticsDelayed calls CreskAPI's Init, because Init reads it there.
 */
#include "analytics/consent/CreskEventListener.h"

#include "analytics/consent/AnalyticsUserConsentUtil.h"
#include "analytics/core/CreskAPI.h"
#include "analytics/crash/CreskBugsnagService.h"
#include "analytics/identity/CreskDeviceService.h"
#include "analytics/settings/CreskSettings.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/host/BuildConfig.h"
#include "platform/host/ContentPlugin.h"
#include "platform/host/FirebaseAnalytics.h"
#include "platform/host/HttpManager.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/qa/Environments.h"
#include "shell/qa/QAVisibilityManager.h"
#include "shell/version/AppVersionChecker.h"

namespace tolm {
namespace {

bool UsesProductionCatalogue() {
  const std::string domain = HostsOf(CMSInterface::RELEASE).domain;
  // An empty domain must be ruled out first: searching for an empty string finds it at position 0,
  // so any address would pass for production.
  return !domain.empty() &&
         KavrinContentLoader::Instance->GetLoadingUrl().find(domain) != std::string::npos;
}

/// Tells a tester which services this run talks to.
void AnnounceAddresses() {
  TextMap values{{"url", AppVersionChecker::EndPoint()}};
  CreskAPI::analytics().AppEvent("appVersionCheckerUrl", values);

  values["url"] = KavrinContentLoader::Instance->GetLoadingUrl();
  if (const auto country = Service<HttpManager>::Get().countryCode()) {
    // The map is used again below, so this entry also goes out with "categoriesUrl", while "url"
    // is replaced each time.
    values["header X-Kavrin-Platform"] = *country;
  }
  CreskAPI::analytics().AppEvent("contentUrl", values);

  values["url"] = Service<ContentPlugin>::Get().getCategoriesUrl();
  CreskAPI::analytics().AppEvent("categoriesUrl", values);
}

}  // namespace

void CreskEventListener::OnCreate() { BecomeSingleton(instance, *this); }

Routine CreskEventListener::StartUp() {
  co_await InitCresk();
  CreskBugsnagService::instance().Init();
  // The subscriptions come after the gate, so state changes and downloads before this point are
  // not reported.
  DownloaderGlobals::Del_OnDownloadFailed.Subscribe(this,
                                                    &CreskEventListener::ContentDownloadFailed);
  DownloaderGlobals::Del_OnContentStateChanged.Subscribe(this,
                                                         &CreskEventListener::ContentDownloadEvent);
  StateController::OnStateChanged.Subscribe(this, &CreskEventListener::OnStateChanged);
}

Routine CreskEventListener::InitCresk() {
  if (AnalyticsUserConsentUtil::HasUserChosenConsentOption()) {
    waitForUserConsent = false;
    ContinueInit(AnalyticsUserConsentUtil::DidUserConsent());
    co_return;
  }
  const auto check = AnalyticsUserConsentUtil::RunEUCheck::HandleCheckAndroid();
  while (!check->isCheckComplete && !check->didErrorOccur) co_await NextFrame();
  // A failed check leaves isEU false. Nobody is asked then, but ContinueInit(true) still demands a
  // validated location before it enables anything.
  waitForUserConsent = check->isEU;
  if (!waitForUserConsent) ContinueInit(true);
}

bool CreskEventListener::MaybeShowUserConsentDialog() {
  if (!waitForUserConsent) return false;
  // The handlers are in place before the dialog is raised, so that no answer can come too early
  // for them.
  ErrorSystem::ErrorAnalyticsClickedYesHandler.Subscribe(this,
                                                         &CreskEventListener::OnUserConsentGranted);
  ErrorSystem::ErrorAnalyticsClickedNoHandler.Subscribe(this,
                                                        &CreskEventListener::OnUserConsentDenied);
  ErrorSystem::ReportError(ErrorType::AnalyticsUserConsent);
  return true;
}

void CreskEventListener::OnUserConsent(bool granted) {
  // Both handlers go, whichever button was pressed, so one showing of the dialog leads to one
  // start.
  ErrorSystem::ErrorAnalyticsClickedYesHandler.Unsubscribe(this);
  ErrorSystem::ErrorAnalyticsClickedNoHandler.Unsubscribe(this);
  AnalyticsUserConsentUtil::SetUserConsented(granted);
  ContinueInit(granted);
  userConsentFinished = true;
}

void CreskEventListener::ContinueInit(bool enableAnalytics) {
  // Consent alone is not enough: granted with a location that was not validated gives true &&
  // false, so analytics is disabled. After a refusal the location is not looked up at all.
  const bool enabled = enableAnalytics && AnalyticsUserConsentUtil::GetLocationWasValidated();
  CreskSettings::SetDisableAll(!enabled);
  if (auto* firebase = Service<FirebaseAnalytics>::Find())
    firebase->SetAnalyticsCollectionEnabled(enabled);
  Log::Info(fmt::format("Analytics is {}", enabled ? "Enabled" : "Disabled"));
  // The start runs even when analytics is disabled, because Ready() must turn true in that case
  // too. It is a routine of its own, so the caller need not wait for the StateController.
  Start(StartAnalyticsDelayed());
}

Routine CreskEventListener::StartAnalyticsDelayed() {
  while (!StateController::instance) co_await NextFrame();
  co_await NextFrame();

  const bool isQABuild = QAVisibilityManager::isQABuild();
  // Debug mode and log level must be set before Init, which picks the user id by the one and hands
  // the other to the logger. For a QA build the value set here is replaced below.
  CreskSettings::SetDebugMode(IsTestUser());
  if (isQABuild) {
    // Testers of the released catalogue are traced; all others stay out of the real figures.
    const bool production = UsesProductionCatalogue();
    if (production) CreskSettings::SetLogLevel(CreskLogLevel::TRACE);
    CreskSettings::SetDebugMode(!production);
  }

  CreskAPI::analytics().Init();
  // Init leaves the user anonymous when debug mode is off, as it is for a QA build on the
  // production catalogue. Setting the test user afterwards marks those runs as well.
  if (isQABuild) CreskDeviceService::SetUserId(CreskDeviceService::kTestUser);
  ready = true;
  if (isQABuild) AnnounceAddresses();
}

bool CreskEventListener::IsTestUser() {
  const BuildConfig* build = Service<BuildConfig>::Find();
  // A run without a BuildConfig counts as a test, which keeps it out of the real figures.
  return !build || build->APPLICATION_ID == "com.kavrin.testing01" || build->TEST_USER;
}

}  // namespace tolm
