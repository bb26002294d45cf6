// What Mixpanel makes of each event of the bus.

#include "analytics/core/CreskEventConstants.h"
#include "analytics/services/MixpanelService.h"
#include "analytics/settings/CreskLogger.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

// Each name is both a timer and an event: StartTimedEvent starts the clock, and Mixpanel adds the
// duration to the next event tracked under exactly that name. Both calls must therefore use the
// same text.
constexpr const char* kAppTimer = "App totalSeconds";
constexpr const char* kContentTimer = "Content totalSeconds";
constexpr const char* kDownloadTimer = "Content downloadTimer";

Mixpanel& Sdk() { return Service<Mixpanel>::Get(); }

/// Sends the event's value `from` as the property `to`.
struct Copy {
  const char* from;
  // With one name given, as in {"fpsAverage"}, the property keeps the name it has in the event.
  const char* to = from;
};

// Sends what ParseAppParams keeps, plus the copies. A copy adds a property and leaves the one
// under the old name in place. It also takes values of types that ParseAppParams leaves out, such
// as floats, and it is skipped if the event lacks the key.
void Track(const std::string& name, const EventParam& ep, const std::vector<Copy>& copies = {}) {
  Mixpanel::Properties properties = MixpanelService::ParseAppParams(ep);
  for (const Copy& copy : copies) {
    if (const EventValue* value = ep.Find(copy.from)) {
      std::visit([&](const auto& held) { properties[copy.to] = held; }, *value);
    }
  }
  Sdk().Track(name, properties);
}

/// The event is named by its value for `key`, which is then not sent as a property.
void TrackNamedBy(const char* key, const std::string& prefix, const EventParam& ep) {
  Mixpanel::Properties properties = MixpanelService::ParseAppParams(ep);
  // The name is read from `ep`, not from `properties`, so the key can be removed first.
  properties.Remove(key);
  Sdk().Track(prefix + TextOf(ep, key), properties);
}

// One timer for each film: the id "42" gives "Content downloadTimer42". Start and end must carry
// the same id.
std::string DownloadTimer(const EventParam& ep) {
  return kDownloadTimer + TextOf(ep, "contentStrId");
}

}  // namespace

void MixpanelService::AppSignUp(const EventParam& ep) { Track("App signUp", ep); }

void MixpanelService::AppSignIn(const EventParam& ep) { Track("App signIn", ep); }

void MixpanelService::AppSignOut(const EventParam& ep) {
  // Tracked before the user id is unregistered, so the sign-out still carries the id of the user
  // who leaves.
  Track("App signOut", ep);
  ResetUserId();
}

void MixpanelService::AppError(const EventParam& ep) {
  // The error goes out under its own key and also as "errorName", and the detail likewise as
  // "errorDetail".
  Track("App error", ep, {{"error", "errorName"}, {"detail", "errorDetail"}});
}

void MixpanelService::AppOpen(const EventParam& ep) {
  Track("App open", ep);
  // Starts the clock for the whole run of the app; AppClose ends it.
  Sdk().StartTimedEvent(kAppTimer);
}

void MixpanelService::AppClose(const EventParam& ep) {
  Track("App close", ep);
  // A second event, whose duration is the time since AppOpen.
  Track(kAppTimer, ep);
}

void MixpanelService::AppEvent(const EventParam& ep) { TrackNamedBy("eventName", "", ep); }

void MixpanelService::AppNewDevice(const EventParam& ep) { Track("App newDevice", ep); }

void MixpanelService::AppReturningDevice(const EventParam& ep) { Track("App returningDevice", ep); }

void MixpanelService::StartTimer(const EventParam& ep) {
  // The bare "eventName" is the timer's name, so it has to match what EndTimer tracks.
  Sdk().StartTimedEvent(TextOf(ep, "eventName"));
}

// Tracking an event with the timer's name is what ends the timer, hence the empty prefix. An
// AppEvent of the same name would end it too.
void MixpanelService::EndTimer(const EventParam& ep) { TrackNamedBy("eventName", "", ep); }

void MixpanelService::AppVolumeUp(const EventParam& ep) { Track("App volumeUp", ep); }

void MixpanelService::AppVolumeDown(const EventParam& ep) { Track("App volumeDown", ep); }

void MixpanelService::FPS(const EventParam& ep) {
  // The figures are listed by name so that they are sent whatever their type; ParseAppParams alone
  // would drop floats.
  Track("FPS", ep, {{"fpsAverage"}, {"fpsMax"}, {"fpsMin"}, {"fpsReportWindowInSeconds"}});
}

void MixpanelService::ContentEvent(const EventParam& ep) {
  // An "eventName" of "rated" is tracked as "Content rated".
  TrackNamedBy("eventName", "Content ", ep);
}

void MixpanelService::ContentStart(const EventParam& ep) {
  Track("Content start", ep);
  // One timer serves all films, so the start of another film begins the count anew.
  Sdk().StartTimedEvent(kContentTimer);
}

void MixpanelService::ContentFinish(const EventParam& ep) {
  Track("Content finish", ep);
  // Ends the timer of ContentStart or ContentReplay and sends the time as an event of its own,
  // beside the finish.
  Track(kContentTimer, ep);
}

void MixpanelService::ContentExit(const EventParam& ep) {
  Track("Content exit", ep);
  // An exit ends the same timer as a finish, so the watched time has one event name for both.
  Track(kContentTimer, ep);
}

void MixpanelService::ContentReplay(const EventParam& ep) {
  Track("Content replay", ep);
  // The finish has used up the timer, so a replay starts it again.
  Sdk().StartTimedEvent(kContentTimer);
}

void MixpanelService::ContentPlay(const EventParam& ep) { Track("Content play", ep); }

void MixpanelService::ContentPause(const EventParam& ep) { Track("Content pause", ep); }

void MixpanelService::ContentBufferStart(const EventParam&) {
  // Only the clock starts here; the event is sent by ContentBufferEnd, which must use this same
  // name. The name holds no film id.
  Sdk().StartTimedEvent("Content buffer");
}

void MixpanelService::ContentBufferEnd(const EventParam& ep) { Track("Content buffer", ep); }

void MixpanelService::ContentSeekFrom(const EventParam& ep) { Track("Content seekFrom", ep); }

void MixpanelService::ContentSeekTo(const EventParam& ep) { Track("Content seekTo", ep); }

void MixpanelService::ContentStream(const EventParam& ep) {
  // The film's id is sent a second time as "streamId", which tells streams from downloads, where
  // the copy is "downloadId".
  Track("Content stream", ep, {{"contentStrId", "streamId"}});
}

// Subscribed to the start of a download, ahead of ContentDownloadStart: this one reports the
// download, the other starts its timer.
void MixpanelService::ContentDownload(const EventParam& ep) {
  Track("Content download", ep, {{"contentStrId", "downloadId"}});
}

void MixpanelService::ContentDownloadStart(const EventParam& ep) {
  Sdk().StartTimedEvent(DownloadTimer(ep));
}

void MixpanelService::ContentDownloadEnd(const EventParam& ep) {
  // The event's name includes the film's id, because it has to equal the name of the timer.
  Track(DownloadTimer(ep), ep, {{"contentStrId", "downloadId"}});
}

void MixpanelService::ContentFurthestWatched(const EventParam& ep) {
  Track("Content furthestWatched", ep);
}

void MixpanelService::ContentPercentPlayed(const EventParam& ep) {
  Track("Content percentPlayed", ep);
}

void MixpanelService::SetUserId(const EventParam& ep) {
  // A registered property goes along with later events until it is unregistered, here by
  // ResetUserId at sign-out. An empty id leaves the one registered before in place.
  if (const std::string id = TextOf(ep, "userId"); !id.empty()) Sdk().Register("Kavrin userId", id);
}

void MixpanelService::SetKavrinId(const EventParam& ep) {
  const std::string id = TextOf(ep, "kavrinId");
  CreskLogger::Log("Registering kavrinID " + id + " to mixpanel");
  // Identify ties later events to this id as the Mixpanel user, while Register also makes it
  // visible as a property of those events.
  Sdk().Identify(id);
  Sdk().Register("Kavrin ID", id);
}

void MixpanelService::AppClick(const EventParam& ep) { Track("App click", ep); }

void MixpanelService::AppSearch(const EventParam& ep) { Track("App search", ep); }

void MixpanelService::CategorySelect(const EventParam& ep) { Track("App categorySelect", ep); }

void MixpanelService::SetAppStore(const EventParam& ep) {
  Sdk().Register("AppStore", TextOf(ep, "appStore"));
}

void MixpanelService::LogScreen(const EventParam& ep) { TrackNamedBy("screenName", "Screen ", ep); }

void MixpanelService::RegisterProperty(const EventParam& ep) {
  // Key and value both come from the event, and the value is registered as text.
  Sdk().Register(TextOf(ep, "propertyKey"), TextOf(ep, "propertyValue"));
}

void MixpanelService::ContentCanceled(const EventParam& ep) {
  Track("Content AutoPlayCanceled", ep);
}

// ContentDownloadStart is listed twice on purpose of its two handlers: ContentDownload tracks the
// event and ContentDownloadStart starts the timer. AppStore goes to SetAppStore. A handler has to
// be listed here to be subscribed by this manager.
std::vector<BusHandler> MixpanelEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  using S = MixpanelService;
  return {
      Bound(Events::AppSignUp, &S::AppSignUp),
      Bound(Events::AppSignIn, &S::AppSignIn),
      Bound(Events::AppSignOut, &S::AppSignOut),
      Bound(Events::AppError, &S::AppError),
      Bound(Events::AppOpen, &S::AppOpen),
      Bound(Events::AppClose, &S::AppClose),
      Bound(Events::AppEvent, &S::AppEvent),
      Bound(Events::AppNewDevice, &S::AppNewDevice),
      Bound(Events::AppReturningDevice, &S::AppReturningDevice),
      Bound(Events::StartTimer, &S::StartTimer),
      Bound(Events::EndTimer, &S::EndTimer),
      Bound(Events::AppVolumeUp, &S::AppVolumeUp),
      Bound(Events::AppVolumeDown, &S::AppVolumeDown),
      Bound(Events::FPS, &S::FPS),
      Bound(Events::ContentEvent, &S::ContentEvent),
      Bound(Events::ContentStart, &S::ContentStart),
      Bound(Events::ContentFinish, &S::ContentFinish),
      Bound(Events::ContentExit, &S::ContentExit),
      Bound(Events::ContentReplay, &S::ContentReplay),
      Bound(Events::ContentPlay, &S::ContentPlay),
      Bound(Events::ContentPause, &S::ContentPause),
      Bound(Events::ContentBufferStart, &S::ContentBufferStart),
      Bound(Events::ContentBufferEnd, &S::ContentBufferEnd),
      Bound(Events::ContentSeekFrom, &S::ContentSeekFrom),
      Bound(Events::ContentSeekTo, &S::ContentSeekTo),
      Bound(Events::ContentStream, &S::ContentStream),
      Bound(Events::ContentDownloadStart, &S::ContentDownload),
      Bound(Events::ContentDownloadStart, &S::ContentDownloadStart),
      Bound(Events::ContentDownloadEnd, &S::ContentDownloadEnd),
      Bound(Events::ContentFurthestWatched, &S::ContentFurthestWatched),
      Bound(Events::ContentPercentPlayed, &S::ContentPercentPlayed),
      Bound(Events::SetUserId, &S::SetUserId),
      Bound(Events::SetKavrinId, &S::SetKavrinId),
      Bound(Events::AppClick, &S::AppClick),
      Bound(Events::AppSearch, &S::AppSearch),
      Bound(Events::CategorySelect, &S::CategorySelect),
      Bound(Events::AppStore, &S::SetAppStore),
      Bound(Events::LogScreen, &S::LogScreen),
      Bound(Events::RegisterProperty, &S::RegisterProperty),
      Bound(Events::ContentCanceled, &S::ContentCanceled),
  };
}

}  // namespace tolm
