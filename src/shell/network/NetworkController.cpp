/*
 * Watches the catalogue's server with periodic header requests and restarts the app's flow when
 * its answer changes. Watch is the loop: Probe fetches, NoteVersion compares dates, and maybeReset
 * restarts unless the lost-network dialog is up. The last date is static and so outlives the
 * component.
 */
#include "shell/network/NetworkController.h"

#include <utility>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/flow/StateController.h"
#include "shell/network/CloudSelectableImage.h"
#include "shell/qa/AndroidStagingManager.h"

namespace tolm {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr float kSettleSeconds = 2;

}  // namespace

void NetworkController::OnCreate() {
  const auto& loader = KavrinContentLoader::Instance;
  if (!loader) return;
  instance = this;
  if (loader->JSONMode() == TolmJsonURLModes::RELEASE_NONETWORK) Owner().DestroyNow();
}

void NetworkController::StartNetworkChecks() {
  // Stops the running watch first, so that two never probe side by side.
  StopRoutines();
  if (KavrinContentLoader::Instance) Start(Watch());
}

Routine NetworkController::Watch() {
  HttpResponse response;
  // The very first probe only records the state and never restarts the flow. A later watch skips
  // it and compares with the last known state.
  if (!hasInitialized) {
    co_await Probe(response);
    networkAvailable = !response.Failed();
    if (!networkAvailable && CloudSelectableImage::instance) CloudSelectableImage::instance->Show();
    hasInitialized = true;
  }
  co_await Seconds(kSettleSeconds);

  while (true) {
    // The home scene's controller may have removed itself, and with it the need to probe.
    if (!instance) co_return;
    co_await Probe(response);
    const bool reachable = !response.Failed();
    if (reachable) NoteVersion(response);
    if (networkAvailable != reachable) {
      maybeReset();
      networkAvailable = reachable;
      // The watch ends after a change of reachability, and StartNetworkChecks has to begin the
      // next.
      co_return;
    }
    co_await Seconds(UpdateRate);
  }
}

Routine NetworkController::Probe(HttpResponse& response) {
  // A HEAD request brings the headers without the catalogue itself.
  const auto call =
      Service<HttpClient>::Get().Send({.url = KavrinContentLoader::Instance->GetLoadingUrl(),
                                       .method = HttpRequest::Method::Head,
                                       .timeoutSeconds = kTimeoutSeconds});
  while (!call->IsDone()) co_await EndOfFrame();
  response = call->Response();
}

void NetworkController::NoteVersion(const HttpResponse& response) {
  // The first answer replaces the empty string and cannot count as a change. After that, a header
  // that appears or vanishes counts just as a new date does.
  const auto before = std::exchange(LastUpdated, response.Header("Last-Modified"));
  // Staging is another server, whose dates say nothing about the last one's.
  if (before != "" && before != LastUpdated && !AndroidStagingManager::refreshedCache) maybeReset();
}

void NetworkController::maybeReset() {
  // That dialog already offers the choice.
  if (ErrorSystem::activeErrorType == ErrorType::LostNetwork) return;
  if (ErrorSystem::errorVisible()) ErrorSystem::HideErrorGUI();
  StateController::instance->reset();
}

}  // namespace tolm
