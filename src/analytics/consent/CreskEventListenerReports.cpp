/*
 * Turns changes of screen and of download state into calls on CreskAPI. The handlers run once
 * StartUp has subscribed them; each looks up the film by its number, gathers the properties in a
 * TextMap and passes them on. A film that the catalogue does not know is still reported, with less
 * detail or with "Unknown" in place of its data. The keys put into the map must differ from those
 * the CreskAPI operation adds itself, or the call throws.
 */
#include <utility>

#include "analytics/consent/CreskEventListener.h"
#include "analytics/core/CreskAPI.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/search/SearchContentScript.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using State = StateController::eState;

constexpr const char* kUnknown = "Unknown";

// May give null, so each caller tests the result before reading from it.
DisplayContentPtr FindFilm(int id) { return KavrinContentLoader::Instance->getContentForId(id); }

// Assigns rather than inserts, so it also replaces the "Unknown" entries that
// ContentDownloadFailed fills in beforehand.
void AddWhereItIs(const DisplayContent& film, TextMap& values) {
  values["contentState"] = KavrinContentLoader::Instance->isLocal(film.id) ? "local" : "online";
  values["contentLocation"] = film.location;
}

const char* ScreenName(State state) {
  switch (state) {
    case State::HMDStartup:
      return "HMD Startup";
    case State::STARTUP1:
      return "Startup";
    case State::HOME:
      return "Content List";
    case State::CONTENT_DETAIL:
      return "Content Detail";
    case State::KEYBOARD:
      // One state serves two screens; the flag is read at the moment of the change.
      return SearchContentScript::isSearching ? "Search" : "Keyboard";
    case State::QA_MENU:
      return "QA Menu";
    case State::VIDEO_PLAYBACK:
      return "Video Player";
    case State::VIDEO_PAUSED:
      return "Video Pause UI";
    case State::ERROR_CONTROLLER:
      return "Message System UI";
    case State::PUSH_NOTIFICATION_SCENE:
      return "Push Notification Prompt";
    case State::TRANSITION_SCENE:
      return "Transition Scene";
    default:
      // A state without a name of its own is still reported, with an empty screen name.
      return "";
  }
}

}  // namespace

void CreskEventListener::OnStateChanged(State state) {
  // The exchange stores the new state and yields the old one, so a repeated state is dropped. As
  // prevState begins at HMDStartup, "HMD Startup" is reported only on a return to it.
  if (std::exchange(prevState, state) == state) return;
  TextMap values;
  if (state == State::ERROR_CONTROLLER)
    values["errorType"] = ToString(ErrorSystem::activeErrorType);
  if (const auto film = state == State::CONTENT_DETAIL
                            ? FindFilm(CanvasBasedGrid::lastSelectedVideoData)
                            : nullptr) {
    // This replaces the whole map. No error type is lost, since a film is looked up only for
    // CONTENT_DETAIL.
    values = {{"contentStrId", film->GetTrackingId()}, {"contentTitle", film->Title}};
    AddWhereItIs(*film, values);
  }
  CreskAPI::analytics().LogScreen(ScreenName(state), values);
}

void CreskEventListener::ContentDownloadEvent(int contentId,
                                              DownloaderGlobals::DownloadState contentState) {
  // Downloads that serve streaming are left out here, though their failures are reported by
  // ContentDownloadFailed.
  if (ContentDownloader::IsStreamingDownloadInQueue(contentId)) return;
  const DisplayContentPtr film = FindFilm(contentId);
  const std::string id = film ? film->GetTrackingId() : kUnknown;
  TextMap values{{"contentType", "video"}, {"contentTitle", film ? film->Title : kUnknown}};
  if (film) AddWhereItIs(*film, values);
  // The number goes under "contentId" because ContentDownloadStart and ContentDownloadEnd add
  // "contentStrId" themselves and would throw on a second one.
  values["contentId"] = std::to_string(contentId);

  using enum DownloaderGlobals::DownloadState;
  CreskAPI& analytics = CreskAPI::analytics();
  // One state matches at most one of these lines; a state not named here sends nothing.
  if (contentState == Downloading) analytics.ContentDownloadStart(id, values);
  if (contentState == SetToDownload) analytics.AppEvent("contentDownloadQueue", values);
  if (contentState == NotDownloaded) analytics.AppEvent("contentDownloadStopped", values);
  if (contentState == Downloaded) analytics.ContentDownloadEnd(id, values);
}

void CreskEventListener::ContentDownloadFailed(int contentId, const std::string& error) {
  const bool wasForStream = ContentDownloader::IsStreamingDownloadInQueue(contentId);
  // All the keys are filled first, so a failure carries the same set whether or not the film is
  // found. "contentStrId" is allowed here, as AppError adds only "error" and "detail".
  TextMap values{{"contentType", "video"},
                 {"contentTitle", kUnknown},
                 {"contentStrId", kUnknown},
                 {"contentState", kUnknown},
                 {"contentLocation", kUnknown}};
  if (const DisplayContentPtr film = FindFilm(contentId)) {
    values["contentTitle"] = film->Title;
    // A film without a str_id gives an empty text, which tells it apart from a film that was not
    // found, "Unknown".
    values["contentStrId"] = film->str_id.value_or("");
    AddWhereItIs(*film, values);
  }
  CreskAPI::analytics().AppError(wasForStream ? "streamDownloadFailed" : "downloadError", error,
                                 values);
}

}  // namespace tolm
