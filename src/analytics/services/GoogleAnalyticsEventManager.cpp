// What Google Analytics makes of each event of the bus.

#include "analytics/core/CreskEventConstants.h"
#include "analytics/services/GoogleAnalyticsService.h"
#include "analytics/timing/EventTimer.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/input/Headset.h"
#include "platform/host/GoogleAnalyticsV4.h"
#include "platform/host/SystemInfo.h"

namespace tolm {
namespace {

using GA = GoogleAnalyticsService;

// These numbers go out as the indexes of the custom dimensions: kUserId is 2, kFilmTitle 3,
// kHeadsetModel 4 and kAppStore 5. A new entry in the middle would shift those after it, so add
// new ones at the end.
enum Dimension { kDeviceId = 1, kUserId, kFilmTitle, kHeadsetModel, kAppStore };

// The key of the film's id, which serves as the label of film hits and as the ending of some timer
// names.
constexpr const char* kFilmId = "contentStrId";

GoogleAnalyticsV4& Plugin() { return Service<GoogleAnalyticsV4>::Get(); }

std::string OrNone(const TextMap& texts, const char* key) {
  // Only a missing key gives "None"; a key that is there with an empty text gives the empty text.
  return texts.Contains(key) ? *texts.Find(key) : "None";
}

// Logs a hit in the category "App". Without a `labelKey` the hit has no label; with one, the label
// is the event's text for that key.
void LogApp(const char* action, TextMap& texts, const char* labelKey = nullptr) {
  EventHitBuilder hit{"App", action};
  if (labelKey) hit.eventLabel = texts[labelKey];
  Plugin().LogEvent(hit);
}

void LogAppWith(const char* action, Dimension dimension, const char* key, TextMap& texts) {
  // The two empty braces leave the fields between the action and the dimensions at their defaults,
  // so the value travels only as a custom dimension.
  Plugin().LogEvent({"App", action, {}, {}, {{dimension, texts[key]}}});
}

// Says whether a film hit carries the event's "contentTimecode" as its value.
enum class Timecode { Left, Sent };

// Shared by the film handlers: the label is the film's id and the title goes into dimension 3, or
// "None" if the event has no title. The timecode must come in the event as a string or an int,
// since ParseEventParams passes on no other types.
void LogFilm(const char* category, const std::string& action, TextMap& texts,
             Timecode timecode = Timecode::Left) {
  EventHitBuilder hit{category, action, texts[kFilmId]};
  if (timecode == Timecode::Sent) hit.eventValue = ParseInt(texts["contentTimecode"]);
  hit.customDimensions[kFilmTitle] = OrNone(texts, "contentTitle");
  Plugin().LogEvent(hit);
}

/// A timer's name: fixed, or followed by one of the event's values.
struct Timer {
  const char* name;
  const char* suffixKey = nullptr;

  // For a film with the id "42", kBuffering gives "Content bufferStart42", while kWatching has no
  // suffix and stays "Content totalSeconds" for every film.
  std::string NameFor(TextMap& texts) const { return suffixKey ? name + texts[suffixKey] : name; }
};

// The names live in EventTimer beside those that StartTimer takes from events, so an event that
// uses one of these names would share its timer. Watching has a single timer; buffering and
// downloading have one for each film id, so different films can overlap.
constexpr Timer kWatching{"Content totalSeconds"};
constexpr Timer kBuffering{"Content bufferStart", kFilmId};
constexpr Timer kDownloading{"Content download", kFilmId};

void Begin(Timer timer, TextMap& texts) { EventTimer::StartTimer(timer.NameFor(texts)); }

// Finds the timer by rebuilding its name, so for a timer with a suffix the closing event must
// carry the same film id as the opening one. LogTiming drops a result that is not above 0.
void End(Timer timer, const char* timingName, TextMap& texts) {
  const float seconds = EventTimer::EndTimer(timer.NameFor(texts));
  GA::instance().LogTiming("Content", timingName, seconds, texts[kFilmId]);
}

}  // namespace

using enum Timecode;

void GA::AppSignUp(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("signUp", texts);
}

void GA::AppSignIn(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("signIn", texts);
}

void GA::AppSignOut(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("signOut", texts);
}

void GA::AppError(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The error itself is the action and its detail the label, in a category apart from "App".
  Plugin().LogEvent({"Error", texts["error"], texts["detail"]});
}

void GA::AppOpen(const EventParam&) {
  if (!analyticsEnabled) return;
  // The hardware is asked for its model only when a headset is present; otherwise the dimension
  // says "None". Nothing is read from the event.
  const std::string model =
      Headset::isPresent ? Service<SystemInfo>::Get().GetHardware().headsetModel : "None";
  Plugin().LogEvent({"App", "open", {}, {}, {{kHeadsetModel, model}}});
}

void GA::AppClose(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // StopSession is called before the close hit is logged, so that hit follows the request to end
  // the session.
  Plugin().StopSession();
  LogApp("close", texts);
}

void GA::AppNewDevice(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("newDevice", texts);
}

void GA::AppReturningDevice(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("returningDevice", texts);
}

void GA::AppEvent(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The event names its own action, within the category "App".
  Plugin().LogEvent({"App", texts["eventName"]});
}

void GA::StartTimer(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The name is chosen by the sender, and EndTimer must get the same "eventName" to find this
  // timer again.
  EventTimer::StartTimer(texts["eventName"]);
}

void GA::EndTimer(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  const std::string& name = texts["eventName"];
  // The name serves twice, to look up the timer and to title the timing. The label is empty
  // because such a timer belongs to no film.
  LogTiming("Timer", name, EventTimer::EndTimer(name), "");
}

void GA::AppVolumeUp(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The volume goes out as the label, a text, and not as the hit's value.
  LogApp("volumeUp", texts, "volume");
}

void GA::AppVolumeDown(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("volumeDown", texts, "volume");
}

void GA::ContentEvent(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The action comes from the event, while label and title are filled in as for the other film
  // hits.
  LogFilm("Content", texts["eventName"], texts);
}

void GA::ContentStart(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "start", texts);
  // Starts the watching timer, which either ContentFinish or ContentExit ends.
  Begin(kWatching, texts);
}

void GA::ContentFinish(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // Unlike an exit, a finish is logged without a timecode.
  LogFilm("Content", "finish", texts);
  End(kWatching, "totalSeconds", texts);
}

void GA::ContentExit(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "exit", texts, Sent);
  // Reports the watched time under the same timing name as ContentFinish, so both ways of leaving
  // a film add to one measure.
  End(kWatching, "totalSeconds", texts);
}

void GA::ContentReplay(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "replay", texts);
}

void GA::ContentPlay(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "play", texts, Sent);
}

void GA::ContentPause(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "pause", texts, Sent);
}

void GA::ContentBufferStart(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // No hit is logged here; buffering shows up only as the timing that ContentBufferEnd sends.
  Begin(kBuffering, texts);
}

void GA::ContentBufferEnd(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  End(kBuffering, "bufferSeconds", texts);
}

void GA::ContentSeekFrom(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "seekFrom", texts, Sent);
}

void GA::ContentSeekTo(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "seekTo", texts, Sent);
}

void GA::ContentStream(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("Content", "stream", texts);
}

void GA::ContentDownloadStart(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The download is counted here, at its start. ContentDownloadEnd adds only the timing, so a
  // download that never ends is still counted.
  LogFilm("Content", "download", texts);
  Begin(kDownloading, texts);
}

void GA::ContentDownloadEnd(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  End(kDownloading, "downloadSeconds", texts);
}

void GA::ContentFurthestWatched(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The percentage is the action, in a category of its own: a "percentWatched" of "75" gives the
  // category "FurthestWatched" with the action "75".
  LogFilm("FurthestWatched", texts["percentWatched"], texts, Sent);
}

void GA::ContentPercentPlayed(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("PercentPlayed", texts["percentPlayed"], texts, Sent);
}

void GA::SetUserId(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // An event without a user id, or with an empty one, sends nothing. Otherwise the id travels in
  // dimension 2.
  if (!texts["userId"].empty()) LogAppWith("setUserId", kUserId, "userId", texts);
}

void GA::SetKavrinId(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // This id goes into dimension 1, apart from the user id in dimension 2.
  LogAppWith("setKavrinId", kDeviceId, "kavrinId", texts);
}

void GA::AppClick(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("click", texts, "linkName");
}

void GA::AppSearch(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // The action is the id of the film that came with the search, or "None" if there was none; the
  // words searched for are the label.
  Plugin().LogEvent({"Search",
                     OrNone(texts, kFilmId),
                     texts["query"],
                     {},
                     {{kFilmTitle, OrNone(texts, "contentTitle")}}});
}

void GA::CategorySelect(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogApp("categorySelect", texts, "categoryName");
}

void GA::SetAppStore(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogAppWith("setAppStore", kAppStore, "appStore", texts);
}

void GA::LogScreen(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  Plugin().LogScreen(texts["screenName"]);
}

void GA::RegisterProperty(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  // A copy, so the second lookup in `texts` can't affect it. The key "theme" with the value "dark"
  // gives the label "theme : dark".
  const std::string key = texts["propertyKey"];
  Plugin().LogEvent({"App", "registerProperty", key + " : " + texts["propertyValue"]});
}

void GA::ContentCanceled(const EventParam& ep) {
  if (!analyticsEnabled) return;
  TextMap texts = ParseEventParams(ep);
  LogFilm("NextVideo", "NextVideoUICanceled", texts, Sent);
}

// Ties each bus event to its handler; a handler that is not listed here is not subscribed by this
// manager, as with FPS. The names match except for AppStore, which goes to SetAppStore.
std::vector<BusHandler> GoogleAnalyticsEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  return {
      Bound(Events::AppSignUp, &GA::AppSignUp),
      Bound(Events::AppSignIn, &GA::AppSignIn),
      Bound(Events::AppSignOut, &GA::AppSignOut),
      Bound(Events::AppError, &GA::AppError),
      Bound(Events::AppOpen, &GA::AppOpen),
      Bound(Events::AppClose, &GA::AppClose),
      Bound(Events::AppNewDevice, &GA::AppNewDevice),
      Bound(Events::AppReturningDevice, &GA::AppReturningDevice),
      Bound(Events::AppEvent, &GA::AppEvent),
      Bound(Events::StartTimer, &GA::StartTimer),
      Bound(Events::EndTimer, &GA::EndTimer),
      Bound(Events::AppVolumeUp, &GA::AppVolumeUp),
      Bound(Events::AppVolumeDown, &GA::AppVolumeDown),
      Bound(Events::ContentEvent, &GA::ContentEvent),
      Bound(Events::ContentStart, &GA::ContentStart),
      Bound(Events::ContentFinish, &GA::ContentFinish),
      Bound(Events::ContentExit, &GA::ContentExit),
      Bound(Events::ContentReplay, &GA::ContentReplay),
      Bound(Events::ContentPlay, &GA::ContentPlay),
      Bound(Events::ContentPause, &GA::ContentPause),
      Bound(Events::ContentBufferStart, &GA::ContentBufferStart),
      Bound(Events::ContentBufferEnd, &GA::ContentBufferEnd),
      Bound(Events::ContentSeekFrom, &GA::ContentSeekFrom),
      Bound(Events::ContentSeekTo, &GA::ContentSeekTo),
      Bound(Events::ContentStream, &GA::ContentStream),
      Bound(Events::ContentDownloadStart, &GA::ContentDownloadStart),
      Bound(Events::ContentDownloadEnd, &GA::ContentDownloadEnd),
      Bound(Events::ContentFurthestWatched, &GA::ContentFurthestWatched),
      Bound(Events::ContentPercentPlayed, &GA::ContentPercentPlayed),
      Bound(Events::SetUserId, &GA::SetUserId),
      Bound(Events::SetKavrinId, &GA::SetKavrinId),
      Bound(Events::AppClick, &GA::AppClick),
      Bound(Events::AppSearch, &GA::AppSearch),
      Bound(Events::CategorySelect, &GA::CategorySelect),
      Bound(Events::AppStore, &GA::SetAppStore),
      Bound(Events::LogScreen, &GA::LogScreen),
      Bound(Events::RegisterProperty, &GA::RegisterProperty),
      Bound(Events::ContentCanceled, &GA::ContentCanceled),
  };
}

}  // namespace tolm
