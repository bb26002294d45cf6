/*
 * Fetches the service's answer, compares its version codes with the build number in the app's own
 * version, and raises a custom error dialog when the build is behind. Check and ForceUpdate both
 * go through Fetch, Understand and HandleVersionInfo, but ForceUpdate replaces the codes on the
 * way. A request that fails or an answer that cannot be read is logged and ends the routine
 * without a dialog. The dialog's store button reaches OpenPlatformStore through a static event.
 */
#include "shell/version/AppVersionChecker.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/HttpClient.h"
#include "platform/engine/io/JsonFields.h"
#include "platform/host/HostActivity.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/qa/Environments.h"

namespace tolm {
namespace {

using VersionInfo = AppVersionChecker::VersionInfo;

/// The number of a build that was never released, and so is never outdated.
constexpr int kDevelopmentBuild = 1;

/// Leaves `text` empty when there is nobody to ask, or the request fails.
Routine Fetch(std::optional<std::string>& text) {
  const HttpRequest request{.url = AppVersionChecker::EndPoint()};
  if (request.url.empty()) co_return;
  const auto call = Service<HttpClient>::Get().Send(request);
  while (!call->IsDone()) co_await NextFrame();
  if (call->Response().Failed()) {
    Log::Info("The version check failed: " + call->Response().error);
  } else {
    // A reply with an empty body still sets `text`, and Check treats that differently from a
    // failed request.
    text = call->Response().body;
  }
}

struct Comparison {
  VersionInfo info;
  int build = 0;
};

// Catches what either step throws, a version without a build number or an unreadable answer, so
// that no exception leaves the routines that call it.
std::optional<Comparison> Understand(const std::string& text) {
  try {
    const int build = AppVersionChecker::GetCurrentVersion();
    return Comparison{VersionInfo::Parse(text), build};
  } catch (const std::exception& exception) {
    Log::Warning(fmt::format("The version check was given up: {}", exception.what()));
    return std::nullopt;
  }
}

}  // namespace

VersionInfo VersionInfo::Parse(std::string_view text) {
  const nlohmann::json document = ParseJson(text);
  const JsonFields fields(document);
  VersionInfo info;
  fields.Read("message", info.message);
  fields.Read("success", info.success);

  const auto data = fields.Object("data");
  if (!data) throw std::runtime_error("the answer has no \"data\"");
  data->Read("application_name", info.data.applicationName);
  data->Read("body", info.data.body);
  data->Read("header", info.data.header);
  data->Read("req_body", info.data.requiredBody);
  data->Read("req_header", info.data.requiredHeader);
  data->Read("req_release_date", info.data.requiredReleaseDate);
  data->Read("release_date", info.data.releaseDate);
  data->Read("req_version_code", info.data.requiredVersionCode);
  data->Read("version_code", info.data.versionCode);
  return info;
}

Routine AppVersionChecker::RunOn(Component& runner, Routine work) {
  const RoutineHandle running = runner.Start(std::move(work));
  co_await running;
}

Routine AppVersionChecker::Check() {
  if (hasRan) co_return;
  std::optional<std::string> text;
  co_await Fetch(text);
  // `hasRan` stays false here, so a later call asks again. The same holds for an unreadable answer
  // and for a development build.
  if (!text) co_return;

  // An empty answer has nothing to compare but counts as settled: no dialog is shown, and the
  // service is not asked again in this run.
  if (!text->empty()) {
    const auto answer = Understand(*text);
    if (!answer || answer->build == kDevelopmentBuild) co_return;
    Log::Info(
        fmt::format("{} check if higher than {}", answer->build, answer->info.data.versionCode));
    HandleVersionInfo(answer->info, answer->build);
  }
  hasRan = true;
}

// Unlike Check, this neither reads nor sets `hasRan` and does not spare a development build, so it
// can be repeated at will.
Routine AppVersionChecker::ForceUpdate(bool mandatory) {
  std::optional<std::string> text;
  co_await Fetch(text);
  if (!text || text->empty()) co_return;
  auto answer = Understand(*text);
  if (!answer) co_return;

  answer->info.data.versionCode = answer->build + 1;
  // For build 42 a mandatory update gets the codes 43 and 43, and HandleVersionInfo takes its
  // first branch. An optional one requires only 41 with 43 as the newest, which leads to the
  // second branch.
  answer->info.data.requiredVersionCode = answer->build + (mandatory ? 1 : -1);
  HandleVersionInfo(answer->info, answer->build);
}

void AppVersionChecker::HandleVersionInfo(const VersionInfo& info, int currentVersion) {
  const VersionInfo::Data& data = info.data;
  Event<>& storeSelected = ErrorSystem::ErrorOpenPlatformStoreSelectedHandler;
  // The required code is tested first because both tests can hold. Build 40 with 41 required and
  // 45 the newest must get the dialog that has no way back to the menu.
  if (data.requiredVersionCode > currentVersion) {
    ErrorSystem::AddCustomErrorMessage(data.requiredHeader, data.requiredBody,
                                       ErrorButtonAction::OpenPlatformStore);
  } else if (data.versionCode > currentVersion) {
    ErrorSystem::AddCustomErrorMessage(data.header, data.body, ErrorButtonAction::OpenPlatformStore,
                                       ErrorButtonAction::BackToMenu);
  } else {
    // An earlier call may have subscribed the handler, so a build that is up to date takes it off
    // again.
    storeSelected.Unsubscribe(&OpenPlatformStore);
    return;
  }
  // Subscribed before the error is reported, so that the store button has its handler by the time
  // the dialog can be used.
  storeSelected.Subscribe(&OpenPlatformStore);
  ErrorSystem::ReportError(ErrorType::Custom);
}

int AppVersionChecker::GetCurrentVersion() {
  const std::string& version = Application::Info().version;
  const std::vector<std::string> parts = Split(version, '.');
  // "1.4.210" gives 210, and further parts would be ignored; "1.4" has no third part and leads to
  // the exception.
  const auto build = parts.size() > 2 ? ParseInt(parts[2]) : std::nullopt;
  if (!build) throw std::runtime_error("the version " + version + " has no build number");
  return *build;
}

std::string AppVersionChecker::EndPoint() {
  // The address follows the one the catalogue is loaded from, so the content loader must exist
  // before a check is started.
  return CreateVersionCheckerEndpoint(KavrinContentLoader::Instance->GetLoadingUrl(),
                                      GetApplicationName());
}

std::string AppVersionChecker::CreateVersionCheckerEndpoint(const std::string& url,
                                                            const std::string& appVersionName) {
  // A catalogue address that belongs to no known environment is treated as `RELEASE`.
  const std::string host = HostsOf(EnvironmentOf(url).value_or(CMSInterface::RELEASE)).authHost;
  if (host.empty()) return "";
  return "https://" + host + "/v1/app_version_check?application_name=" + appVersionName;
}

std::string AppVersionChecker::GetGooglePlayLaunchIntent() {
  const Deployment* deployment = Service<Deployment>::Find();
  // Both a missing deployment and one without a store host give an empty address, which
  // OpenPlatformStore takes as the sign to stop with a warning.
  if (!deployment || deployment->storeHost.empty()) return "";
  return "http://" + deployment->storeHost +
         "/vr/store/apps/details?id=com.tarnwickhollow.tolmcardboard";
}

void AppVersionChecker::OpenPlatformStore() {
  const std::string page = GetGooglePlayLaunchIntent();
  if (page.empty()) {
    Log::Warning("There is no store to open; name one as \"store_host\" in the settings");
    return;
  }
  Service<HostActivity>::Get().startActivity(page);
}

}  // namespace tolm
