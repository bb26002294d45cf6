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

enum Dimension { kDeviceId = 1, kUserId, kFilmTitle, kHeadsetModel, kAppStore };

constexpr const char* kFilmId = "contentStrId";

GoogleAnalyticsV4& Plugin() { return Service<GoogleAnalyticsV4>::Get(); }

std::string OrNone(const TextMap& texts, const char* key) {
  return texts.Contains(key) ? *texts.Find(key) : "None";
}

void LogApp(const char* action, TextMap& texts, const char* labelKey = nullptr) {
  EventHitBuilder hit{"App", action};
  if (labelKey) hit.eventLabel = texts[labelKey];
  Plugin().LogEvent(hit);
}

void LogAppWith(const char* action, Dimension dimension, const char* key, TextMap& texts) {
  Plugin().LogEvent({"App", action, {}, {}, {{dimension, texts[key]}}});
}

enum class Timecode { Left, Sent };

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

  std::string NameFor(TextMap& texts) const { return suffixKey ? name + texts[suffixKey] : name; }
};

constexpr Timer kWatching{"Content totalSeconds"};
constexpr Timer kBuffering{"Content bufferStart", kFilmId};
constexpr Timer kDownloading{"Content download", kFilmId};

void Begin(Timer timer, TextMap& texts) { EventTimer::StartTimer(timer.NameFor(texts)); }

void End(Timer timer, const char* timingName, TextMap& texts) {
  const float seconds = EventTimer::EndTimer(timer.NameFor(texts));
  GA::instance().LogTiming("Content", timingName, seconds, texts[kFilmId]);
}

/// Every handler waits for the plug-in, and reads the event as texts.
BusHandler On(std::string_view event, void (GA::*handle)(TextMap&)) {
  return {event, [handle](const EventParam& ep) {
            GA& service = GA::instance();
            if (!service.AnalyticsEnabled()) return;
            TextMap texts = GA::ParseEventParams(ep);
            (service.*handle)(texts);
          }};
}

}  // namespace

using enum Timecode;

void GA::AppSignUp(TextMap& texts) { LogApp("signUp", texts); }

void GA::AppSignIn(TextMap& texts) { LogApp("signIn", texts); }

void GA::AppSignOut(TextMap& texts) { LogApp("signOut", texts); }

void GA::AppError(TextMap& texts) { Plugin().LogEvent({"Error", texts["error"], texts["detail"]}); }

void GA::AppOpen(TextMap&) {
  const std::string model =
      Headset::isPresent ? Service<SystemInfo>::Get().GetHardware().headsetModel : "None";
  Plugin().LogEvent({"App", "open", {}, {}, {{kHeadsetModel, model}}});
}

void GA::AppClose(TextMap& texts) {
  Plugin().StopSession();
  LogApp("close", texts);
}

void GA::AppNewDevice(TextMap& texts) { LogApp("newDevice", texts); }

void GA::AppReturningDevice(TextMap& texts) { LogApp("returningDevice", texts); }

void GA::AppEvent(TextMap& texts) { Plugin().LogEvent({"App", texts["eventName"]}); }

void GA::StartTimer(TextMap& texts) { EventTimer::StartTimer(texts["eventName"]); }

void GA::EndTimer(TextMap& texts) {
  const std::string& name = texts["eventName"];
  LogTiming("Timer", name, EventTimer::EndTimer(name), "");
}

void GA::AppVolumeUp(TextMap& texts) { LogApp("volumeUp", texts, "volume"); }

void GA::AppVolumeDown(TextMap& texts) { LogApp("volumeDown", texts, "volume"); }

void GA::ContentEvent(TextMap& texts) { LogFilm("Content", texts["eventName"], texts); }

void GA::ContentStart(TextMap& texts) {
  LogFilm("Content", "start", texts);
  Begin(kWatching, texts);
}

void GA::ContentFinish(TextMap& texts) {
  LogFilm("Content", "finish", texts);
  End(kWatching, "totalSeconds", texts);
}

void GA::ContentExit(TextMap& texts) {
  LogFilm("Content", "exit", texts, Sent);
  End(kWatching, "totalSeconds", texts);
}

void GA::ContentReplay(TextMap& texts) { LogFilm("Content", "replay", texts); }

void GA::ContentPlay(TextMap& texts) { LogFilm("Content", "play", texts, Sent); }

void GA::ContentPause(TextMap& texts) { LogFilm("Content", "pause", texts, Sent); }

void GA::ContentBufferStart(TextMap& texts) { Begin(kBuffering, texts); }

void GA::ContentBufferEnd(TextMap& texts) { End(kBuffering, "bufferSeconds", texts); }

void GA::ContentSeekFrom(TextMap& texts) { LogFilm("Content", "seekFrom", texts, Sent); }

void GA::ContentSeekTo(TextMap& texts) { LogFilm("Content", "seekTo", texts, Sent); }

void GA::ContentStream(TextMap& texts) { LogFilm("Content", "stream", texts); }

void GA::ContentDownloadStart(TextMap& texts) {
  LogFilm("Content", "download", texts);
  Begin(kDownloading, texts);
}

void GA::ContentDownloadEnd(TextMap& texts) { End(kDownloading, "downloadSeconds", texts); }

void GA::ContentFurthestWatched(TextMap& texts) {
  LogFilm("FurthestWatched", texts["percentWatched"], texts, Sent);
}

void GA::ContentPercentPlayed(TextMap& texts) {
  LogFilm("PercentPlayed", texts["percentPlayed"], texts, Sent);
}

void GA::SetUserId(TextMap& texts) {
  if (!texts["userId"].empty()) LogAppWith("setUserId", kUserId, "userId", texts);
}

void GA::SetKavrinId(TextMap& texts) { LogAppWith("setKavrinId", kDeviceId, "kavrinId", texts); }

void GA::AppClick(TextMap& texts) { LogApp("click", texts, "linkName"); }

void GA::AppSearch(TextMap& texts) {
  Plugin().LogEvent({"Search",
                     OrNone(texts, kFilmId),
                     texts["query"],
                     {},
                     {{kFilmTitle, OrNone(texts, "contentTitle")}}});
}

void GA::CategorySelect(TextMap& texts) { LogApp("categorySelect", texts, "categoryName"); }

void GA::SetAppStore(TextMap& texts) { LogAppWith("setAppStore", kAppStore, "appStore", texts); }

void GA::LogScreen(TextMap& texts) { Plugin().LogScreen(texts["screenName"]); }

void GA::RegisterProperty(TextMap& texts) {
  const std::string key = texts["propertyKey"];
  Plugin().LogEvent({"App", "registerProperty", key + " : " + texts["propertyValue"]});
}

void GA::ContentCanceled(TextMap& texts) {
  LogFilm("NextVideo", "NextVideoUICanceled", texts, Sent);
}

std::vector<BusHandler> GoogleAnalyticsEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  return {
      On(Events::AppSignUp, &GA::AppSignUp),
      On(Events::AppSignIn, &GA::AppSignIn),
      On(Events::AppSignOut, &GA::AppSignOut),
      On(Events::AppError, &GA::AppError),
      On(Events::AppOpen, &GA::AppOpen),
      On(Events::AppClose, &GA::AppClose),
      On(Events::AppNewDevice, &GA::AppNewDevice),
      On(Events::AppReturningDevice, &GA::AppReturningDevice),
      On(Events::AppEvent, &GA::AppEvent),
      On(Events::StartTimer, &GA::StartTimer),
      On(Events::EndTimer, &GA::EndTimer),
      On(Events::AppVolumeUp, &GA::AppVolumeUp),
      On(Events::AppVolumeDown, &GA::AppVolumeDown),
      On(Events::ContentEvent, &GA::ContentEvent),
      On(Events::ContentStart, &GA::ContentStart),
      On(Events::ContentFinish, &GA::ContentFinish),
      On(Events::ContentExit, &GA::ContentExit),
      On(Events::ContentReplay, &GA::ContentReplay),
      On(Events::ContentPlay, &GA::ContentPlay),
      On(Events::ContentPause, &GA::ContentPause),
      On(Events::ContentBufferStart, &GA::ContentBufferStart),
      On(Events::ContentBufferEnd, &GA::ContentBufferEnd),
      On(Events::ContentSeekFrom, &GA::ContentSeekFrom),
      On(Events::ContentSeekTo, &GA::ContentSeekTo),
      On(Events::ContentStream, &GA::ContentStream),
      On(Events::ContentDownloadStart, &GA::ContentDownloadStart),
      On(Events::ContentDownloadEnd, &GA::ContentDownloadEnd),
      On(Events::ContentFurthestWatched, &GA::ContentFurthestWatched),
      On(Events::ContentPercentPlayed, &GA::ContentPercentPlayed),
      On(Events::SetUserId, &GA::SetUserId),
      On(Events::SetKavrinId, &GA::SetKavrinId),
      On(Events::AppClick, &GA::AppClick),
      On(Events::AppSearch, &GA::AppSearch),
      On(Events::CategorySelect, &GA::CategorySelect),
      On(Events::AppStore, &GA::SetAppStore),
      On(Events::LogScreen, &GA::LogScreen),
      On(Events::RegisterProperty, &GA::RegisterProperty),
      On(Events::ContentCanceled, &GA::ContentCanceled),
  };
}

}  // namespace tolm
