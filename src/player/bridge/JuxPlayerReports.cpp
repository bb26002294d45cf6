/*
 * Sends the film's playback events to analytics, each with the film's tracking id and a shared set
 * of values. `InitAnalyticsProperties` fills `eventValues` once before the first report, and later
 * reports send it as it is or extend a copy. Play and progress reports are held back by time, and
 * buffer and stream reports go out for streamed films only. Offer reports replace the values about
 * automatic play with those of the film being offered.
 */
#include <fmt/format.h>

#include "analytics/core/AutoPlayTypeClass.h"
#include "analytics/core/CreskAPI.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/core/Time.h"
#include "player/VideoPlayerController.h"
#include "player/VideoSceneController.h"
#include "player/bridge/JuxPlayer.h"

namespace tolm {
namespace {

CreskAPI& Analytics() { return CreskAPI::analytics(); }
KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }

std::string FilmId() {
  const DisplayContentPtr& film = VideoPlayerController::data;
  // Without a film the id is an empty text, so a report can still be sent.
  return film ? film->GetTrackingId() : "";
}

void EnsureNoAutoPlayEventValues(TextMap& values) {
  // Needed because `PopulateEventValuesWithAutoQueue` leaves the previous film's key untouched for
  // an id of -1, and an old value would stay behind.
  for (const char* key : {"previousContentStrId", "recommendedIdList", "autoPlayType"})
    values.Remove(key);
}

}  // namespace

int JuxPlayer::Timecode() const { return static_cast<int>(GetCurrentPosition()); }

bool JuxPlayer::IsStreaming() const { return PlayerType == PLAYER::STREAMING; }

void JuxPlayer::InitAnalyticsProperties() {
  // Needs a current film, since the pointer is followed untested. The values are a snapshot: a
  // later change of `isAutoPlay` does not show in them.
  const DisplayContent& film = *VideoPlayerController::data;
  eventValues = {{"contentTitle", film.Title},
                 {"contentId", std::to_string(film.id)},
                 {"contentPlayer", NameOf(GetPlayerType())},
                 {"contentState", Loader().isLocal(film.id) ? "local" : "online"},
                 {"contentLocation", film.location},
                 {"videoFormat", NameOf(GetVideoFormat())},
                 {"isAutoPlay", BoolText(VideoSceneController::isAutoPlay)}};
  if (VideoSceneController::isAutoPlay) {
    // The -1 means that no film is offered, which keeps this film's own title.
    PopulateEventValuesWithAutoQueue(eventValues, VideoSceneController::previousID, -1);
  }
}

void JuxPlayer::ReportStart() const {
  Analytics().ContentStart(FilmId(), eventValues);
  if (IsStreaming()) Analytics().ContentStream(FilmId(), eventValues);
}

void JuxPlayer::PopulateEventValuesWithAutoQueue(TextMap& values, int previousId, int nextId) {
  if (previousId != -1) values["previousContentStrId"] = Loader().GetTrackingId(previousId);
  // For an offer, the title becomes that of the offered film.
  if (nextId != -1) values["contentTitle"] = Loader().GetTitle(nextId);
  values["recommendedIdList"] = Loader().GetTrackingIdList(
      VideoSceneController::GetNextVideosFromCategory(previousId, -1, 3));
  values["autoPlayType"] = NameOf(AutoPlayTypeClass::AutoPlayType::Category);
}

void JuxPlayer::ReportStartFailed(const std::string& message) const {
  Analytics().AppError("videoPlayback", message, eventValues);
}

void JuxPlayer::ReportPlay() {
  // Plays at 10.0 and 10.6 seconds give one report; another at 11.2 is counted again, as the gap
  // runs from the last one sent.
  if (Time::Now() - lastPlayAnalyticsReportTime <= 1) return;
  lastPlayAnalyticsReportTime = Time::Now();
  Analytics().ContentPlay(FilmId(), Timecode(), eventValues);
}

void JuxPlayer::ReportPause() const { Analytics().ContentPause(FilmId(), Timecode(), eventValues); }

void JuxPlayer::ReportSeek(int target) const {
  // Reads the position now, so the caller has to report before it moves the player.
  Analytics().ContentSeekFrom(FilmId(), Timecode(), eventValues);
  Analytics().ContentSeekTo(FilmId(), target, eventValues);
}

void JuxPlayer::ReportReplay() const { Analytics().ContentReplay(FilmId(), eventValues); }

void JuxPlayer::CheckProgress() {
  if (Time::Now() - lastTimeReported <= 5) return;
  // Set before the length is tested, so a film whose length is not known yet is looked at again
  // only after five more seconds.
  lastTimeReported = Time::Now();
  if (GetVideoDuration() <= 0) return;
  // The inner cast rounds down to whole tenths: 25 minutes of 100 give 2.5, then 2, then 20
  // percent.
  const int percent = 10 * static_cast<int>(10 * GetCurrentPosition() / GetVideoDuration());
  // The whole film is reported by its end, and only then.
  if (nextPercentage > percent || percent >= 100) return;
  Analytics().ContentPercentPlayed(FilmId(), percent, Timecode(), eventValues);
  // Marks only move up. After 20 the next is 30; a jump to 70 sends 70 alone, and going back
  // repeats nothing.
  nextPercentage = static_cast<float>(percent + 10);
}

void JuxPlayer::ReportFinish() const {
  Analytics().ContentPercentPlayed(FilmId(), 100, Timecode(), eventValues);
  Analytics().ContentFinish(FilmId(), eventValues);
}

void JuxPlayer::ReportExit() const {
  const int timecode = Timecode();
  const int duration = static_cast<int>(GetVideoDuration());
  // The 100.0 keeps the division from being done in whole numbers: 45000 of 60000 gives 75. An
  // unknown length gives 0.
  const int percentWatched = duration > 0 ? static_cast<int>(100.0 * timecode / duration) : 0;
  Analytics().ContentExit(FilmId(), timecode, eventValues);
  Analytics().ContentFurthestWatched(FilmId(), percentWatched, timecode, eventValues);
}

void JuxPlayer::ReportError(const std::string& text) const {
  // A copy, so that the added id does not travel with later reports.
  TextMap values = eventValues;
  values["contentStrId"] = FilmId();
  Analytics().AppError(text, "", values);
}

void JuxPlayer::ReportBufferStart() const {
  if (IsStreaming()) Analytics().ContentBufferStart(FilmId(), Timecode(), eventValues);
}

void JuxPlayer::ReportBufferEnd() const {
  if (IsStreaming()) Analytics().ContentBufferEnd(FilmId(), Timecode(), eventValues);
}

void JuxPlayer::ReportStreamUpdate() const {
  if (!IsStreaming()) return;
  TextMap values = eventValues;
  // The size as already applied by `UpdateTexture`, for example "1920x1080".
  values["resolution"] = fmt::format("{}x{}", textureWidth, textureHeight);
  values["bitrate"] = std::to_string(CurrentBitrate);
  values["contentTimecode"] = std::to_string(Timecode());
  Analytics().ContentEvent("streamUpdate", FilmId(), values);
}

TextMap JuxPlayer::OfferValues(int offeredId) const {
  TextMap values = eventValues;
  // Clears the copy first: `eventValues` may still tell how the current film was started, while an
  // offer names the current film as the previous one.
  EnsureNoAutoPlayEventValues(values);
  PopulateEventValuesWithAutoQueue(values, VideoPlayerController::data->id, offeredId);
  return values;
}

void JuxPlayer::ReportOfferEvent(const std::string& name, int offeredId) const {
  Analytics().ContentEvent(name, Loader().GetTrackingId(offeredId), OfferValues(offeredId));
}

void JuxPlayer::ReportOfferCanceled(int offeredId) const {
  // The id is the offered film's, but the time is the position in the film now playing.
  Analytics().ContentCanceled(Loader().GetTrackingId(offeredId), Timecode(),
                              OfferValues(offeredId));
}

}  // namespace tolm
