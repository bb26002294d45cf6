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

using Step = std::function<void(TextMap&)>;

enum Dimension { kDeviceId = 1, kUserId, kFilmTitle, kHeadsetModel, kAppStore };

constexpr const char* kFilmId = "contentStrId";

GoogleAnalyticsV4& Plugin() { return Service<GoogleAnalyticsV4>::Get(); }

std::string OrNone(const TextMap& texts, const char* key) {
  return texts.Contains(key) ? *texts.Find(key) : "None";
}

Step App(const char* action, const char* labelKey = nullptr) {
  return [=](TextMap& texts) {
    EventHitBuilder hit{"App", action};
    if (labelKey) hit.eventLabel = texts[labelKey];
    Plugin().LogEvent(hit);
  };
}

Step AppWith(const char* action, Dimension dimension, const char* key) {
  return [=](TextMap& texts) {
    Plugin().LogEvent({"App", action, {}, {}, {{dimension, texts[key]}}});
  };
}

enum class Timecode { Left, Sent };

void LogFilmHit(const char* category, const std::string& action, TextMap& texts,
                Timecode timecode) {
  EventHitBuilder hit{category, action, texts[kFilmId]};
  if (timecode == Timecode::Sent) hit.eventValue = ParseInt(texts["contentTimecode"]);
  hit.customDimensions[kFilmTitle] = OrNone(texts, "contentTitle");
  Plugin().LogEvent(hit);
}

Step Film(const char* action, Timecode timecode = Timecode::Left,
          const char* category = "Content") {
  return [=](TextMap& texts) { LogFilmHit(category, action, texts, timecode); };
}

Step FilmActionFrom(const char* key, const char* category, Timecode timecode) {
  return [=](TextMap& texts) { LogFilmHit(category, std::string(texts[key]), texts, timecode); };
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

Step Begin(Timer timer) {
  return [=](TextMap& texts) { EventTimer::StartTimer(timer.NameFor(texts)); };
}

Step End(Timer timer, const char* timingName) {
  return [=](TextMap& texts) {
    const float seconds = EventTimer::EndTimer(timer.NameFor(texts));
    GoogleAnalyticsService::instance().LogTiming("Content", timingName, seconds, texts[kFilmId]);
  };
}

void AppError(TextMap& texts) { Plugin().LogEvent({"Error", texts["error"], texts["detail"]}); }
void AppEvent(TextMap& texts) { Plugin().LogEvent({"App", texts["eventName"]}); }
void LogScreen(TextMap& texts) { Plugin().LogScreen(texts["screenName"]); }

void AppOpen(TextMap&) {
  const std::string model =
      Headset::isPresent ? Service<SystemInfo>::Get().GetHardware().headsetModel : "None";
  Plugin().LogEvent({"App", "open", {}, {}, {{kHeadsetModel, model}}});
}

void EndTimer(TextMap& texts) {
  const std::string& name = texts["eventName"];
  GoogleAnalyticsService::instance().LogTiming("Timer", name, EventTimer::EndTimer(name), "");
}

void SetUserId(TextMap& texts) {
  if (!texts["userId"].empty()) AppWith("setUserId", kUserId, "userId")(texts);
}

void AppSearch(TextMap& texts) {
  Plugin().LogEvent({"Search",
                     OrNone(texts, kFilmId),
                     texts["query"],
                     {},
                     {{kFilmTitle, OrNone(texts, "contentTitle")}}});
}

void RegisterProperty(TextMap& texts) {
  const std::string key = texts["propertyKey"];
  Plugin().LogEvent({"App", "registerProperty", key + " : " + texts["propertyValue"]});
}

BusHandler On(std::string_view event, Step first, Step second = {}) {
  return {event, [=](const EventParam& ep) {
            if (!GoogleAnalyticsService::instance().AnalyticsEnabled()) return;
            TextMap texts = GoogleAnalyticsService::ParseEventParams(ep);
            first(texts);
            if (second) second(texts);
          }};
}

}  // namespace

std::vector<BusHandler> GoogleAnalyticsEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  using enum Timecode;
  return {
      On(Events::AppSignUp, App("signUp")),
      On(Events::AppSignIn, App("signIn")),
      On(Events::AppSignOut, App("signOut")),
      On(Events::AppError, AppError),
      On(Events::AppOpen, AppOpen),
      On(
          Events::AppClose, [](TextMap&) { Plugin().StopSession(); }, App("close")),
      On(Events::AppNewDevice, App("newDevice")),
      On(Events::AppReturningDevice, App("returningDevice")),
      On(Events::AppEvent, AppEvent),
      On(Events::StartTimer, Begin({"", "eventName"})),
      On(Events::EndTimer, EndTimer),
      On(Events::AppVolumeUp, App("volumeUp", "volume")),
      On(Events::AppVolumeDown, App("volumeDown", "volume")),
      On(Events::ContentEvent, FilmActionFrom("eventName", "Content", Left)),
      On(Events::ContentStart, Film("start"), Begin(kWatching)),
      On(Events::ContentFinish, Film("finish"), End(kWatching, "totalSeconds")),
      On(Events::ContentExit, Film("exit", Sent), End(kWatching, "totalSeconds")),
      On(Events::ContentReplay, Film("replay")),
      On(Events::ContentPlay, Film("play", Sent)),
      On(Events::ContentPause, Film("pause", Sent)),
      On(Events::ContentBufferStart, Begin(kBuffering)),
      On(Events::ContentBufferEnd, End(kBuffering, "bufferSeconds")),
      On(Events::ContentSeekFrom, Film("seekFrom", Sent)),
      On(Events::ContentSeekTo, Film("seekTo", Sent)),
      On(Events::ContentStream, Film("stream")),
      On(Events::ContentDownloadStart, Film("download"), Begin(kDownloading)),
      On(Events::ContentDownloadEnd, End(kDownloading, "downloadSeconds")),
      On(Events::ContentFurthestWatched, FilmActionFrom("percentWatched", "FurthestWatched", Sent)),
      On(Events::ContentPercentPlayed, FilmActionFrom("percentPlayed", "PercentPlayed", Sent)),
      On(Events::SetUserId, SetUserId),
      On(Events::SetKavrinId, AppWith("setKavrinId", kDeviceId, "kavrinId")),
      On(Events::AppClick, App("click", "linkName")),
      On(Events::AppSearch, AppSearch),
      On(Events::CategorySelect, App("categorySelect", "categoryName")),
      On(Events::AppStore, AppWith("setAppStore", kAppStore, "appStore")),
      On(Events::LogScreen, LogScreen),
      On(Events::RegisterProperty, RegisterProperty),
      On(Events::ContentCanceled, Film("NextVideoUICanceled", Sent, "NextVideo")),
  };
}

}  // namespace tolm
