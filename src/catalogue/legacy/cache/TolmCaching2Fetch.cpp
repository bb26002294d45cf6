// Getting the catalogue's text, from the service or from a sideloaded file.

#include "catalogue/legacy/ShellCalls.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "platform/host/PermissionsFragment.h"
#include "shell/qa/AndroidStagingManager.h"

namespace tolm {
namespace {

using Method = HttpRequest::Method;

constexpr const char* kCountryHeader = "X-Detected-Country";

/// The sideloaded catalogue, if there is one and the app may read it.
std::optional<std::string> SideloadCatalogueFile() {
  const std::string& data = Paths::Data().native();
  // The shared storage root is what precedes "/Android":
  // "/storage/emulated/0/Android/data/app/files" gives "/storage/emulated/0/KAVRIN/content.json".
  // A path without that part means no sideloading.
  const std::size_t cut = data.find("/Android");
  if (cut == std::string::npos) return std::nullopt;
  const std::string file = data.substr(0, cut) + "/KAVRIN/content.json";
  const bool allowed = Service<PermissionsFragment>::Get().permissionCheck(
      PermissionsFragment::READ_EXTERNAL_STORAGE);
  // With an error code, exists returns false on failure instead of throwing.
  std::error_code missing;
  return allowed && std::filesystem::exists(file, missing) ? std::optional(file) : std::nullopt;
}

}  // namespace

// A non-empty choice is kept in route, so a later change of JSONMode has no effect. Staging goes
// before the mode, and a mode outside the three cases yields the empty route. Without staging or a
// stored route, instance must be set.
const std::string& TolmCaching2::jsonRoute() {
  if (!route.empty()) return route;
  if (AndroidStagingManager::Staging()) return route = AndroidStagingManager::GetStagingUrl();
  const TolmJsonUrls& urls = instance->ANDROID_JSON_URLS;
  switch (instance->JSONMode) {
    case TolmJsonURLModes::RELEASE:
      return route = urls.JSON_RELEASE;
    case TolmJsonURLModes::STAGING_PUBLIC:
      return route = urls.JSON_STAGING_PUBLIC;
    case TolmJsonURLModes::STAGING_INTERNAL:
      return route = urls.JSON_STAGING_INTERNAL;
    default:
      return route;
  }
}

// Writes into the caller's response, which must outlive the wait; the callers here keep it in
// their own routine. Time adds up from frame lengths: a limit of 2 at 0.5 a frame gives up after
// four waits. Without a limit it waits until the call is done.
Routine TolmCaching2::Ask(Method method, std::string url, HttpResponse& response,
                          std::optional<float> timeout) {
  const auto call = Service<HttpClient>::Get().Send({.url = std::move(url), .method = method});
  for (float elapsed = 0; !call->IsDone(); elapsed += Time::Delta()) {
    if (timeout && elapsed >= *timeout) {
      response = {.error = "timed out"};
      co_return;
    }
    co_await EndOfFrame();
  }
  response = call->Response();
}

// Not itself a routine: the sideload file is looked for at the call, and the chosen routine is
// handed to the caller to start or await.
Routine TolmCaching2::Load(bool maySideload) {
  const auto file = maySideload ? SideloadCatalogueFile() : std::nullopt;
  return file ? GrabSideloadContent(FileAddress(*file)) : StartCaching();
}

Routine TolmCaching2::StartCaching() {
  co_await EndOfFrame();
  co_await SetupDownloadedJson();
  // In this mode the service is asked for nothing and the merge runs without a catalogue.
  if (JSONMode == TolmJsonURLModes::RELEASE_NONETWORK) {
    documents.clear();
    co_await MergeDownloadAndLiveJSONData(false);
    co_return;
  }

  // Begins as a failure, so that no network and a failed probe end in the same report.
  HttpResponse response{.error = "no network"};
  if (ShellCalls::HasNetwork()) {
    auto probe = Ask(Method::Head, jsonRoute(), response);
    co_await probe;
  }
  if (response.Failed()) {
    co_await ReportError(ErrorType::NoNetwork);
    co_return;
  }
  // This second request matters only for the country. Its failure is not reported, and without the
  // header Region ends up empty.
  if (!response.Header(kCountryHeader)) {
    auto locate = Ask(Method::Head, contentDeliveryRoot, response);
    co_await locate;
  }
  Region = response.Header(kCountryHeader).value_or("");

  auto fetch = Ask(Method::Get, jsonRoute(), response);
  co_await fetch;
  if (response.Failed()) {
    Log::Info("ERROR IN DOWNLOADING JSON : " + response.error);
    co_await ReportError(ErrorType::Server404);
    co_return;
  }
  ReadCatalogue(response.body, Source::Fetched);
  co_await MergeDownloadAndLiveJSONData(false);
}

Routine TolmCaching2::GrabSideloadContent(std::string address) {
  co_await EndOfFrame();
  co_await SetupDownloadedJson();
  HttpResponse response;
  auto read = Ask(Method::Get, address, response);
  co_await read;
  if (response.Failed()) {
    Log::Info("GrabSideloadContent : error=  " + response.error);
    co_return;
  }
  ReadCatalogue(response.body, Source::Sideloaded);
  co_await MergeDownloadAndLiveJSONData(false);
}

void TolmCaching2::ReadCatalogue(const std::string& bytes, Source source) {
  const bool sideloaded = source == Source::Sideloaded;
  documents.clear();
  try {
    const std::string text = ToValidUtf8(TrimStart(bytes));
    if (sideloaded) Log::Info("GrabSideloadContent : sidloadContentjson text=" + text);
    const auto document = std::make_shared<TOLM_JSONDATA>();
    if (document->Deserialize(text, true)) {
      documents.push_back(document);
      if (sideloaded) AndroidStagingManager::SideloadedJson = true;
    } else {
      // Started, not awaited: ReportError waits a second before it clears documents, so the
      // caller's merge begins first.
      Start(ReportError(sideloaded ? ErrorType::InternalError : ErrorType::Server404));
      if (!sideloaded) Log::Info("ERROR PARSING JSON");
    }
    // A catalogue that parses but lists no film is reported like a missing one.
    if (document->videoData.empty()) Start(ReportError(ErrorType::Server404));
  } catch (const std::exception& error) {
    Log::Info(fmt::format("SYSTEM EXCEPTION : {}", error.what()));
    Start(ReportError(ErrorType::InternalError));
  }

  try {
    // The folder has to exist for the ".." in the path to resolve: data.json lands in downloads,
    // beside videos. The bytes are stored as received, without the trimming and UTF-8 conversion,
    // and a failed write is only logged.
    std::filesystem::create_directories(downloadPath);
    ReplaceFile(downloadPath + "/../data.json", bytes);
  } catch (const std::exception&) {
    Log::Error("FileIO Failed for downloaded json");
  }
}

}  // namespace tolm
