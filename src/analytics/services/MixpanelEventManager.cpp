#include "analytics/core/CreskEventConstants.h"
#include "analytics/services/MixpanelService.h"
#include "analytics/settings/CreskLogger.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

using Handler = std::function<void(const EventParam&)>;

constexpr const char* kAppTimer = "App totalSeconds";
constexpr const char* kContentTimer = "Content totalSeconds";
constexpr const char* kDownloadTimer = "Content downloadTimer";

Mixpanel& Sdk() { return Service<Mixpanel>::Get(); }

/// Sends the event's value `from` as the property `to`.
struct Copy {
  const char* from;
  const char* to = from;
};

void TrackWith(const std::string& name, const EventParam& ep, const std::vector<Copy>& copies) {
  Mixpanel::Properties properties = MixpanelService::ParseAppParams(ep);
  for (const Copy& copy : copies) {
    if (const EventValue* value = ep.Find(copy.from)) {
      std::visit([&](const auto& held) { properties[copy.to] = held; }, *value);
    }
  }
  Sdk().Track(name, properties);
}

Handler Track(const char* name, std::vector<Copy> copies = {}) {
  return [=](const EventParam& ep) { TrackWith(name, ep, copies); };
}

/// The event is named by its value for `key`, which is then not sent as a property.
Handler TrackNamedBy(const char* key, std::string prefix = "") {
  return [=](const EventParam& ep) {
    Mixpanel::Properties properties = MixpanelService::ParseAppParams(ep);
    properties.Remove(key);
    Sdk().Track(prefix + TextOf(ep, key), properties);
  };
}

Handler StartTiming(std::string name, const char* suffixKey = "") {
  return [=](const EventParam& ep) { Sdk().StartTimedEvent(name + TextOf(ep, suffixKey)); };
}

Handler Both(Handler first, Handler second) {
  return [=](const EventParam& ep) {
    first(ep);
    second(ep);
  };
}

void ContentDownloadEnd(const EventParam& ep) {
  TrackWith(kDownloadTimer + TextOf(ep, "contentStrId"), ep, {{"contentStrId", "downloadId"}});
}

void SetUserId(const EventParam& ep) {
  if (const std::string id = TextOf(ep, "userId"); !id.empty()) Sdk().Register("Kavrin userId", id);
}

void SetKavrinId(const EventParam& ep) {
  const std::string id = TextOf(ep, "kavrinId");
  CreskLogger::Log("Registering kavrinID " + id + " to mixpanel");
  Sdk().Identify(id);
  Sdk().Register("Kavrin ID", id);
}

void SetAppStore(const EventParam& ep) { Sdk().Register("AppStore", TextOf(ep, "appStore")); }

void RegisterProperty(const EventParam& ep) {
  Sdk().Register(TextOf(ep, "propertyKey"), TextOf(ep, "propertyValue"));
}

}  // namespace

std::vector<BusHandler> MixpanelEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  return {
      {Events::AppSignUp, Track("App signUp")},
      {Events::AppSignIn, Track("App signIn")},
      {Events::AppSignOut,
       Both(Track("App signOut"), [](auto&) { MixpanelService::ResetUserId(); })},
      {Events::AppError, Track("App error", {{"error", "errorName"}, {"detail", "errorDetail"}})},
      {Events::AppOpen, Both(Track("App open"), StartTiming(kAppTimer))},
      {Events::AppClose, Both(Track("App close"), Track(kAppTimer))},
      {Events::AppEvent, TrackNamedBy("eventName")},
      {Events::AppNewDevice, Track("App newDevice")},
      {Events::AppReturningDevice, Track("App returningDevice")},
      {Events::StartTimer, StartTiming("", "eventName")},
      {Events::EndTimer, TrackNamedBy("eventName")},
      {Events::AppVolumeUp, Track("App volumeUp")},
      {Events::AppVolumeDown, Track("App volumeDown")},
      {Events::FPS,
       Track("FPS", {{"fpsAverage"}, {"fpsMax"}, {"fpsMin"}, {"fpsReportWindowInSeconds"}})},
      {Events::ContentEvent, TrackNamedBy("eventName", "Content ")},
      {Events::ContentStart, Both(Track("Content start"), StartTiming(kContentTimer))},
      {Events::ContentFinish, Both(Track("Content finish"), Track(kContentTimer))},
      {Events::ContentExit, Both(Track("Content exit"), Track(kContentTimer))},
      {Events::ContentReplay, Both(Track("Content replay"), StartTiming(kContentTimer))},
      {Events::ContentPlay, Track("Content play")},
      {Events::ContentPause, Track("Content pause")},
      {Events::ContentBufferStart, StartTiming("Content buffer")},
      {Events::ContentBufferEnd, Track("Content buffer")},
      {Events::ContentSeekFrom, Track("Content seekFrom")},
      {Events::ContentSeekTo, Track("Content seekTo")},
      {Events::ContentStream, Track("Content stream", {{"contentStrId", "streamId"}})},
      {Events::ContentDownloadStart, Track("Content download", {{"contentStrId", "downloadId"}})},
      {Events::ContentDownloadStart, StartTiming(kDownloadTimer, "contentStrId")},
      {Events::ContentDownloadEnd, ContentDownloadEnd},
      {Events::ContentFurthestWatched, Track("Content furthestWatched")},
      {Events::ContentPercentPlayed, Track("Content percentPlayed")},
      {Events::SetUserId, SetUserId},
      {Events::SetKavrinId, SetKavrinId},
      {Events::AppClick, Track("App click")},
      {Events::AppSearch, Track("App search")},
      {Events::CategorySelect, Track("App categorySelect")},
      {Events::AppStore, SetAppStore},
      {Events::LogScreen, TrackNamedBy("screenName", "Screen ")},
      {Events::RegisterProperty, RegisterProperty},
      {Events::ContentCanceled, Track("Content AutoPlayCanceled")},
  };
}

}  // namespace tolm
