/*
 * Reports one film's playback to analytics, asking `player` for position, length, type and format
 * at the moment of each report. `InitAnalyticsProperties` has to run first, because the other
 * reports send the `eventValues` it builds. What belongs to a single report is added to a copy, so
 * the shared values stay as they were. Two clocks and the next progress mark limit how often play
 * and progress are sent.
 */
#include "player/bridge/PlaybackReports.h"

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
  // Guards against a missing film with an empty id; `InitAnalyticsProperties` and `OfferValues`
  // have no such guard and need a current film.
  return film ? film->GetTrackingId() : "";
}

void EnsureNoAutoPlayEventValues(TextMap& values) {
  // These keys describe an automatic start. They are taken out before an offer writes its own,
  // since one of them is written only when a previous film is known.
  for (const char* key : {"previousContentStrId", "recommendedIdList", "autoPlayType"})
    values.Remove(key);
}

}  // namespace

// Whole milliseconds, with any fraction cut off; 0 while there is no media player.
int PlaybackReports::Timecode() const { return static_cast<int>(player.GetCurrentPosition()); }

bool PlaybackReports::IsStreaming() const {
  return player.GetPlayerType() == JuxPlayer::PLAYER::STREAMING;
}

void PlaybackReports::InitAnalyticsProperties() {
  const DisplayContent& film = *VideoPlayerController::data;
  // Assigning replaces the whole map, so nothing from an earlier film remains.
  eventValues = {{"contentTitle", film.Title},
                 {"contentId", std::to_string(film.id)},
                 {"contentPlayer", NameOf(player.GetPlayerType())},
                 {"contentState", Loader().isLocal(film.id) ? "local" : "online"},
                 {"contentLocation", film.location},
                 {"videoFormat", NameOf(player.GetVideoFormat())},
                 {"isAutoPlay", BoolText(VideoSceneController::isAutoPlay)}};
  if (VideoSceneController::isAutoPlay) {
    // Adds what led to this film. With no next film given, the title set above stays.
    PopulateEventValuesWithAutoQueue(eventValues, VideoSceneController::previousID, -1);
  }
}

void PlaybackReports::Start() const {
  Analytics().ContentStart(FilmId(), eventValues);
  // A streamed film sends two events at its start, a local one only the first.
  if (IsStreaming()) Analytics().ContentStream(FilmId(), eventValues);
}

void PlaybackReports::PopulateEventValuesWithAutoQueue(TextMap& values, int previousId,
                                                       int nextId) {
  // An id of -1 means none and leaves its key as it is, so the caller decides what an absent film
  // looks like.
  if (previousId != -1) values["previousContentStrId"] = Loader().GetTrackingId(previousId);
  if (nextId != -1) values["contentTitle"] = Loader().GetTitle(nextId);
  // Asks for three films after the previous one, in the category that the film was started from.
  values["recommendedIdList"] = Loader().GetTrackingIdList(
      VideoSceneController::GetNextVideosFromCategory(previousId, -1, 3));
  values["autoPlayType"] = NameOf(AutoPlayTypeClass::AutoPlayType::Category);
}

void PlaybackReports::StartFailed(const std::string& message) const {
  Analytics().AppError("videoPlayback", message, eventValues);
}

void PlaybackReports::Play() {
  // Starts within a second of the last report are dropped without moving the clock, so a quick run
  // of them cannot put off the next report for ever.
  if (Time::Now() - lastPlayAnalyticsReportTime <= 1) return;
  lastPlayAnalyticsReportTime = Time::Now();
  Analytics().ContentPlay(FilmId(), Timecode(), eventValues);
}

void PlaybackReports::Pause() const { Analytics().ContentPause(FilmId(), Timecode(), eventValues); }

void PlaybackReports::Seek(int target) const {
  // Sends two events, where the film stood and where it goes. The first is right only while the
  // player has not moved yet; `target` is in milliseconds, like the position.
  Analytics().ContentSeekFrom(FilmId(), Timecode(), eventValues);
  Analytics().ContentSeekTo(FilmId(), target, eventValues);
}

void PlaybackReports::Replay() const { Analytics().ContentReplay(FilmId(), eventValues); }

void PlaybackReports::CheckProgress() {
  // Keeps the check to once in five seconds, though it may be called far more often.
  if (Time::Now() - lastTimeReported <= 5) return;
  lastTimeReported = Time::Now();
  // Guards the division below while the length is still unknown.
  if (player.GetVideoDuration() <= 0) return;
  const int percent =
      10 * static_cast<int>(10 * player.GetCurrentPosition() / player.GetVideoDuration());
  // The whole film is reported by its end, and only then.
  if (nextPercentage > percent || percent >= 100) return;
  Analytics().ContentPercentPlayed(FilmId(), percent, Timecode(), eventValues);
  // The mark follows what was reached, not the one before it: a check that finds 50 sets 60, and
  // skipped tenths are not made up for.
  nextPercentage = static_cast<float>(percent + 10);
}

void PlaybackReports::Finish() const {
  // Sent whatever mark came last, so a film that ends between two checks still gets its 100.
  Analytics().ContentPercentPlayed(FilmId(), 100, Timecode(), eventValues);
  Analytics().ContentFinish(FilmId(), eventValues);
}

void PlaybackReports::Exit() const {
  const int timecode = Timecode();
  const int duration = static_cast<int>(player.GetVideoDuration());
  // Works from the same `timecode` as both events, so they agree. 30000 of 120000 gives 25, and a
  // length of 0 is never divided by.
  const int percentWatched = duration > 0 ? static_cast<int>(100.0 * timecode / duration) : 0;
  Analytics().ContentExit(FilmId(), timecode, eventValues);
  Analytics().ContentFurthestWatched(FilmId(), percentWatched, timecode, eventValues);
}

void PlaybackReports::Error(const std::string& text) const {
  TextMap values = eventValues;
  // Names the film among the values, because `AppError` is given no film id of its own.
  values["contentStrId"] = FilmId();
  Analytics().AppError(text, "", values);
}

void PlaybackReports::BufferStart() const {
  if (IsStreaming()) Analytics().ContentBufferStart(FilmId(), Timecode(), eventValues);
}

void PlaybackReports::BufferEnd() const {
  if (IsStreaming()) Analytics().ContentBufferEnd(FilmId(), Timecode(), eventValues);
}

void PlaybackReports::StreamUpdate(int width, int height, int bitrate) const {
  // Leaves before any values are copied, as a local film has no stream to describe.
  if (!IsStreaming()) return;
  TextMap values = eventValues;
  // Size and bitrate come from the caller, so they must be the ones now in force.
  values["resolution"] = fmt::format("{}x{}", width, height);
  values["bitrate"] = std::to_string(bitrate);
  values["contentTimecode"] = std::to_string(Timecode());
  Analytics().ContentEvent("streamUpdate", FilmId(), values);
}

TextMap PlaybackReports::OfferValues(int offeredId) const {
  TextMap values = eventValues;
  EnsureNoAutoPlayEventValues(values);
  // Seen from the offer, the film now playing is the previous one and `offeredId` the next, so
  // "contentTitle" changes to the offered film's title.
  PopulateEventValuesWithAutoQueue(values, VideoPlayerController::data->id, offeredId);
  return values;
}

void PlaybackReports::OfferEvent(const std::string& name, int offeredId) const {
  // Filed under the offered film's tracking id, not the current one's.
  Analytics().ContentEvent(name, Loader().GetTrackingId(offeredId), OfferValues(offeredId));
}

void PlaybackReports::OfferCanceled(int offeredId) const {
  Analytics().ContentCanceled(Loader().GetTrackingId(offeredId), Timecode(),
                              OfferValues(offeredId));
}

}  // namespace tolm
