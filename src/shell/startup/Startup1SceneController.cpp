/*
 * Starts loading the catalogue and the configuration, waits until both have reported, and then
 * picks one destination. A configured film on the device comes before a deep link, and the menu is
 * what remains when neither gives a film to play or following the link throws. The loader's
 * callbacks only set flags, which Run polls once a frame. A launch first sets up the player, then
 * fades the camera where it can, and changes the level at the end.
 */
#include "shell/startup/Startup1SceneController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include "analytics/core/CreskAPI.h"
#include "analytics/crash/CrashReports.h"
#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/core/Log.h"
#include "player/VideoPlayerController.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"
#include "shell/flow/TransitionController.h"
#include "shell/startup/DeeplinkManager.h"

namespace tolm {
namespace {

KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }

void ReportMissingFilm(int id) {
  // Offline, a film may well be missing without anything being wrong.
  if (Loader().GetContentLoadingType() == LoadingType::ONLINE) {
    CrashReports::Notify(std::runtime_error("Unable to deeplink into content"));
  }
  // The analytics error goes out online and offline alike; only the crash report depends on the
  // loading type.
  CreskAPI::analytics().AppError("deeplinkNotFound",
                                 fmt::format("Unable to launch deeplink of {}", id));
}

/// Whether the film can be played at once, preparing its stream if need be.
bool MakePlayable(const DisplayContent& film) {
  // Tested before `isLocal`, so a film on the device that needs an update is not played either.
  if (film.updateNeeded) return false;
  if (film.isLocal) return true;
  // The content plug-in gives every record one; a record without is reported as a fault.
  if (!film.ext) throw std::runtime_error(fmt::format("film {} has no \"ext\"", film.id));
  if (!film.ext->StreamingAvailable) return false;
  Loader().PrepareStreaming(film.id);
  return true;
}

}  // namespace

void Startup1SceneController::OnCreate() {
  listener = std::make_shared<KavrinContentLoader::Listener>();
  listener->Del_OnContentUpdated = [this](const auto& ids) { OnContentUpdated(ids); };
  listener->Del_OnConfigurationUpdated = [this](const auto& config) { OnConfigUpdated(config); };
  // Added before the two requests below, so that an answer which comes at once still reaches the
  // flags.
  Loader().AddListener(listener);
  Loader().ReloadAllContent(KavrinContentLoader::HasLoadedData);
  Loader().FetchConfigurationData();
}

void Startup1SceneController::OnDestroy() {
  // The loader may already be gone when this scene is torn down, and then there is nothing to
  // leave.
  if (KavrinContentLoader::Instance) Loader().RemoveListener(listener);
}

void Startup1SceneController::OnContentUpdated(const std::vector<int>& /*availableContent*/) {
  Log::Info("Startup1SceneController : Content Available");
  contentLoaded = true;
}

void Startup1SceneController::OnConfigUpdated(const ConfigurationPtr& config) {
  if (config) Log::Info("Startup1SceneController : Config File Found");
  // Set for a null configuration as well; without that, Run would wait for ever when there is
  // none.
  configDataLoaded = true;
}

Routine Startup1SceneController::Run() {
  StateController::instance->SetState(StateController::eState::STARTUP1);
  while (!configDataLoaded || !contentLoaded) co_await NextFrame();

  // This returns before the link is looked at, so a link passed over for a configured film stays
  // unconsumed.
  if (const std::optional<int> film = ConfiguredFilm()) {
    LoadVideoPlayer(*film);
    co_return;
  }
  // A failure anywhere in following the link, its launch included, leads home.
  try {
    if (const std::optional<int> film = FollowDeeplink()) {
      LoadVideoPlayer(*film);
      co_return;
    }
  } catch (const std::exception& error) {
    CrashReports::Notify(error);
  }
  AnalyzeContentOrigins();
  LoadHome();
  co_await EndOfFrame();
}

std::optional<int> Startup1SceneController::ConfiguredFilm() {
  const ConfigurationPtr config = Loader().mConfiguration();
  // Only a single start time names a film without doubt. With two entries, or none, the choice
  // passes on to the deep link.
  if (!config || config->startTimes.size() != 1) return std::nullopt;
  Log::Info("Found Config File data");
  const int id = config->startTimes.begin()->first;
  if (!Loader().checkWrapperIsLocal(id)) return std::nullopt;
  Log::Info(fmt::format("Launch Video from config file {}", id));
  return id;
}

std::optional<int> Startup1SceneController::FollowDeeplink() {
  DeeplinkManager* link = DeeplinkManager::GetInstance();
  if (!link || !link->StartedFromDeeplink() || link->Consumed) return std::nullopt;
  // Marked before the look-up, so that a link which fails or throws is not tried again the next
  // time this scene runs.
  link->Consumed = true;

  const int id = link->GetDataId();
  // GetDataId hands back a numeric link unchecked and -1 for an unknown name, so the id has to be
  // found among the available ones before it is used.
  if (std::ranges::find(Loader().availableIds, id) == Loader().availableIds.end()) {
    // Said on the terminal as well, since the menu then opens as if nothing had been asked.
    Log::Warning(
        fmt::format("the link \"{}\" names no film here; give a film's id or short "
                    "name, or an address that ends in one",
                    link->Data.value_or("")));
    ReportMissingFilm(id);
    return std::nullopt;
  }
  const DisplayContentPtr film = Loader().getContentForId(id);
  if (!film) throw std::runtime_error(fmt::format("film {} has no record", id));
  if (MakePlayable(*film)) return id;
  // The film exists but cannot start now, so the caller goes on to the menu, and the id is left
  // there for the grid.
  CanvasBasedGrid::ShowDetailOnReturn = id;
  return std::nullopt;
}

void Startup1SceneController::LoadHome() {
  // While the state is still STARTUP1 the scene ends in the normal way. This method is public and
  // static, so it may also be called in another state, where a reload of home is requested
  // instead.
  if (StateController::instance->State() == StateController::eState::STARTUP1) {
    StateController::instance->onSceneFinished();
  } else {
    StateController::requestReloadHome();
  }
}

void Startup1SceneController::LoadVideoPlayer(int id) {
  VideoPlayerController::category = std::numeric_limits<int>::min();
  VideoPlayerController::InitVideo(id, false);

  if (CameraFadeController* fade = CameraFadeController::OfMainCamera()) {
    // Subscribed before the fade starts, so that its completion cannot be missed.
    fade->FadeCompleteEvent.Subscribe(this,
                                      &Startup1SceneController::OnFadeCompleteVideoPlayerLaunch);
    fade->FadeOut(1);
  } else {
    // Without a fade there is nothing to wait for.
    OnFadeCompleteVideoPlayerLaunch();
  }
  CanvasBasedGrid::ShowDetailOnReturn = id;
}

void Startup1SceneController::OnFadeCompleteVideoPlayerLaunch() {
  // The subscription is meant for one fade. If it stayed, the next completed fade of this camera
  // would launch the player again.
  if (auto* fade = CameraFadeController::OfMainCamera()) fade->FadeCompleteEvent.Unsubscribe(this);
  TransitionController::GoTo(Levels::VideoPlayer);
}

void Startup1SceneController::AnalyzeContentOrigins() {
  // The flag is set before anything is counted, so a pass that finds nothing to report also uses
  // up the one run.
  if (std::exchange(AnalyzeContentOriginsRanAlready, true)) return;
  std::map<std::string, int> counts;
  for (const DisplayContentPtr& film : Loader().MContent) {
    if (film->isLocal && !film->location.empty() && film->location != "local") {
      ++counts[film->location];
    }
  }
  TextMap values;
  // Two local films with the location "usb" are reported as "usbCount" with the value "2".
  for (const auto& [location, count] : counts) values[location + "Count"] = std::to_string(count);
  if (!values.empty()) CreskAPI::analytics().AppEvent("localExternalContentLoaded", values);
}

}  // namespace tolm
