/*
 * Carries the home scene from its first frame to the launch of the player, passing each request on
 * to the grid, the film's page, the fade or the error system. `StartUp` waits for the grid, then
 * subscribes the handlers for the keyboard, taps, failed downloads and the way back from an error,
 * and fades in. A clicked tile goes through `OnTileClicked` to the page. A launch goes through
 * `RequestLaunchVideoPlayer`, whose fade out ends in `OnLaunchFadeComplete`, where the scene
 * changes. `streamingDownloadWaiting` is what the waiting routine and the methods that cancel it
 * share.
 */
#include "home/HomeSceneController.h"

#include <map>

#include "analytics/core/CreskAPI.h"
#include "analytics/crash/CrashReports.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/detail/CanvasBasedDetail.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/search/SearchContentScript.h"
#include "home/search/VRKeyboard.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"
#include "player/VideoPlayerController.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/effects/SFXController.h"
#include "shell/flow/StateController.h"
#include "shell/flow/TransitionController.h"
#include "shell/input/TolmInput.h"
#include "shell/text/LanguageManager.h"
#include "shell/version/AppVersionChecker.h"

namespace tolm {
namespace {

KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }
CameraFadeController& Fade() { return *CameraFadeController::OfMainCamera(); }

// There is a single slot for the next error, so a second report made before the first is taken
// replaces it.
void reportError(ErrorType type) { ErrorSystem::nextError = ErrorSystem::ErrorInfoHolder{type}; }

/// The sentence that tells the viewer what became of a download, by the download plug-in's reason.
/// The reason itself stays as it is for analytics, which counts failures by it.
std::string DownloadFailureKey(const std::string& reason) {
  // Several reasons may share a sentence: a wrong size and a wrong checksum both tell the viewer
  // that the file was the wrong one.
  static const std::map<std::string, std::string, std::less<>> keys{
      {"ADDRESS_NOT_ALLOWED", "DOWNLOAD_FAILED_REFUSED"},
      {"WRONG_SIZE", "DOWNLOAD_FAILED_WRONG_FILE"},
      {"WRONG_CHECKSUM", "DOWNLOAD_FAILED_WRONG_FILE"},
      {"ENCODED_ANSWER", "DOWNLOAD_FAILED_ENCODED"},
      {"FILE_UNREADABLE", "DOWNLOAD_FAILED_UNREADABLE"},
      {"STORAGE_ERROR", "DOWNLOAD_FAILED_STORAGE"},
      {"FOLDER_NOT_ALLOWED", "DOWNLOAD_FAILED_STORAGE"},
      {"CONNECTION_FAILED", "DOWNLOAD_FAILED_CONNECTION"},
      {"SERVER_ERROR", "DOWNLOAD_FAILED_SERVER_ERROR"},
      {"SERVER_STOPPED", "DOWNLOAD_FAILED_SERVER_STOPPED"},
      {"NOT_IN_CATALOGUE", "DOWNLOAD_FAILED_WITHDRAWN"},
  };
  // Matched by its prefix, so a reason such as HTTP_404 needs no entry of its own in the table.
  if (reason.starts_with("HTTP_")) return "DOWNLOAD_FAILED_REFUSED";
  const auto found = keys.find(reason);
  return found != keys.end() ? found->second : "DOWNLOAD_FAILED_OTHER";
}

// With neither a film nor a category this is false, so the id then stays `kNoFilm`.
bool MeansFirstOfCategory(int id, int categoryId) {
  return id == CanvasBasedGrid::kNoFilm && categoryId != CanvasBasedGrid::kNoCategory;
}

// An empty category gives `kNoFilm`, so callers may still hold no film after asking.
int FirstFilmOf(int categoryId) {
  const std::vector<int> films = Loader().GetCategoryData(categoryId);
  return films.empty() ? CanvasBasedGrid::kNoFilm : films.front();
}

}  // namespace

// The version check is started but not awaited, so it does not hold up the rest.
Routine HomeSceneController::StartUp() {
  Start(AppVersionChecker::RunVersionCheck(*this));
  const LoadingType source = Loader().GetContentLoadingType();
  if (source == LoadingType::NONE) reportError(ErrorType::NoNetwork);
  // Someone who has already chosen to go on offline is not asked again; having no content at all
  // is reported regardless of that choice.
  if (source == LoadingType::LOCAL_ONLY && !SkipErrorIfContent) {
    reportError(ErrorType::NoNetworkWithDownloadedContent);
  }
  StateController::instance->SetState(StateController::eState::HOME);

  while (!CanvasBasedGrid::Instance->CompletedStartup) co_await NextFrame();

  // Subscribed after the wait, so that no tap or keyboard event reaches these handlers before the
  // grid has completed its startup. The fade in comes last for the same reason: the view stays
  // unfaded-in until there is a grid.
  VRKeyboard::OnKeyboardOpen.Subscribe(this, &HomeSceneController::OnKeyboardOpen);
  VRKeyboard::OnKeyboardClose.Subscribe(this, &HomeSceneController::OnKeyboardClose);
  DownloaderGlobals::Del_OnDownloadFailed.Subscribe(this, &HomeSceneController::OnDownloadFailed);
  ErrorSystem::ErrorBackToMenuSelectedHandler.Subscribe(
      this, &HomeSceneController::BackToMenuFromInternet);
  TolmInput::SubscribeToTapEvents(this, &HomeSceneController::OnTap);
  Fade().FadeIn(1);
}

// The sound is played from the place of the page's picture. An id without a film sends no
// analytics, but the page is still asked to open.
void HomeSceneController::OnTileClicked(int id) {
  SceneObject& picture = CanvasBasedDetail::instance()->detailImageForLerping->Owner();
  if (const auto& sounds = SFXController::instance) {
    sounds->PlayOneShot(sounds->Select, picture.transform.Position(), &picture);
  }

  if (const DisplayContentPtr film = Loader().getContentForId(id)) {
    const TextMap values{{"contentTitle", film->Title},
                         {"contentState", Loader().isLocal(id) ? "local" : "online"},
                         {"contentLocation", film->location}};
    CreskAPI::analytics().AppClick(film->GetTrackingId(), values);
    // A click made during a search is recorded twice: as a click, and with the searched text as a
    // search.
    if (SearchContentScript::instance && SearchContentScript::isSearching) {
      CreskAPI::analytics().AppSearch(SearchContentScript::searchedText, values);
    }
  }
  requestOpenContentDetail(id);
}

// `SetCurrent` comes first because it fills the page and sets up the film's preview. If the page
// then refuses to open, that preview has to be stopped again here.
void HomeSceneController::requestOpenContentDetail(int id) {
  CanvasBasedDetail& page = *CanvasBasedDetail::instance();
  page.SetCurrent(id, false);
  if (!page.RequestOpen(id)) page.StopPreview();
}

// Clearing the flag also ends a wait in `LaunchVideoPlayerAfterStreamingDownload`, which then
// cancels its download.
void HomeSceneController::RequestCurrentPanelClosed() {
  streamingDownloadWaiting = false;
  CanvasBasedGrid::Instance->MoveToPanelOrGridState(CanvasBasedGrid::kNoFilm);
}

// The category is dropped before the id is resolved, so a search never falls back to a category's
// first film. Outside a search, id -1 with a category that holds films 42 and 43 launches 42;
// during one, the id stays -1.
void HomeSceneController::RequestLaunchVideoPlayer(int id, int categoryId) {
  if (SearchContentScript::isSearching) categoryId = CanvasBasedGrid::kNoCategory;
  if (MeansFirstOfCategory(id, categoryId)) id = FirstFilmOf(categoryId);
  VideoPlayerController::category = categoryId;
  VideoPlayerController::InitVideo(id, false);

  SFXController::Play(&SFXController::Select);
  // Subscribed before the fade is started, so that its completion cannot be missed.
  Fade().FadeCompleteEvent.Subscribe(this, &HomeSceneController::OnLaunchFadeComplete);
  Fade().FadeOut(1);
  // Takes the resolved id, so the grid is given the film that was launched and not the -1 that may
  // have been asked for.
  CanvasBasedGrid::ShowDetailOnReturn = id;
}

void HomeSceneController::OnLaunchFadeComplete() {
  streamingDownloadWaiting = false;
  // Without this, the next fade to complete, such as a fade in, would launch the player again.
  Fade().FadeCompleteEvent.Unsubscribe(this);
  TransitionController::NextLevel = Levels::VideoPlayer;
  TransitionController::TransitionSceneLoader();
}

void HomeSceneController::RequestOpenCategory(int categoryId) {
  Start(CanvasBasedGrid::Instance->LoadCategory(categoryId, true, false));
}

void HomeSceneController::CategoryUIInteractionHit(int categoryId) {
  CreskAPI::analytics().CategorySelect(Loader().GetCategoriesTitle(categoryId, false));
}

void HomeSceneController::OnKeyboardOpen() {
  CrashReports::LeaveBreadcrumb("KeyboardOpened");
  StateController::instance->SetState(StateController::eState::KEYBOARD);
}

// The counterpart of `OnKeyboardOpen`. It names no state to return to; that is left to the state
// controller.
void HomeSceneController::OnKeyboardClose() {
  CrashReports::LeaveBreadcrumb("KeyboardClosed");
  StateController::instance->onSceneFinished();
}

// A full disk has an error type of its own. Other reasons become a custom dialog with a translated
// title and sentence, which does not say which film failed.
void HomeSceneController::OnDownloadFailed(int /*contentId*/, const std::string& error) {
  if (error == "INSUFFICIENT_STORAGE") return reportError(ErrorType::HardDriveFull);
  ErrorSystem::nextError = ErrorSystem::ErrorInfoHolder{
      .type = ErrorType::Custom,
      .custom = ErrorSystem::Error{LanguageManager::GetString("DOWNLOAD_FAILED_TITLE"),
                                   LanguageManager::GetString(DownloadFailureKey(error)),
                                   ErrorButtonAction::OK}};
}

// The loading type is read when the button is chosen, not remembered from `StartUp`. With local
// content only, the state is left as it is.
void HomeSceneController::BackToMenuFromInternet() {
  if (Loader().GetContentLoadingType() != LoadingType::LOCAL_ONLY)
    StateController::instance->reset();
}

void HomeSceneController::OnTap() { CanvasTile::ClickSelectedTile(); }

Routine HomeSceneController::LaunchVideoPlayerAfterStreamingDownload(int id, int categoryId) {
  // The id is resolved before the wait, because the loop and the cancellation below both need the
  // real film. Streaming is prepared here just for a film found this way; an id that was given
  // outright is taken as it is.
  if (MeansFirstOfCategory(id, categoryId)) {
    id = FirstFilmOf(categoryId);
    Loader().PrepareStreaming(id);
  }
  streamingDownloadWaiting = true;
  // Looks once a second, so a cancellation or an arrival may be noticed up to a second late.
  while (streamingDownloadWaiting && !ContentDownloader::IsStreamingAudioDownloaded(id)) {
    co_await RealSeconds(1);
  }

  // Reads the flag and clears it in one step. Still set, it means that the sound arrived; cleared
  // by someone else, it means that the wait was cancelled. A cancellation wins even if the sound
  // arrived within the same second.
  if (std::exchange(streamingDownloadWaiting, false)) {
    RequestLaunchVideoPlayer(id, categoryId);
  } else {
    Downloader::CancelDownload(id);
  }
}

// The keyboard is closed after the grid is back, so the two changes of state do not overlap. When
// the grid is already showing, the wait is skipped and a running search closes at once.
Routine HomeSceneController::HandleMenuButton() {
  if (CanvasBasedGrid::gridState == GridState::Panel) RequestCurrentPanelClosed();
  while (onWaitClosed()) co_await NextFrame();
  if (SearchContentScript::isSearching) VRKeyboard::Instance->Close();
}

// Both of these answer whether to go on waiting, so true means not yet open, or not yet closed.
bool HomeSceneController::onWaitOpen() { return CanvasBasedGrid::gridState != GridState::Panel; }
bool HomeSceneController::onWaitClosed() { return CanvasBasedGrid::gridState != GridState::Grid; }

}  // namespace tolm
