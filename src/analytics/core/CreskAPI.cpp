/*
 * Turns each fact about the app, the menu, a film or the user into an event on the bus. An
 * operation names its event and its own properties; Report, the common path, drops the event if
 * analytics is disabled, and otherwise joins the caller's properties, the time and the operation's
 * own, and hands the result to EventManager. The one shared instance is made on first use, and
 * analyticsEnabled stays true until Init has read the settings. The class stores none of the
 * facts, so what becomes of them is up to the listeners on the bus.
 */
#include "analytics/core/CreskAPI.h"

#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"
#include "analytics/identity/CreskDeviceService.h"
#include "platform/engine/core/Time.h"

namespace tolm {

namespace Events = CreskEventConstants;

// The first call creates the instance and later calls return the same one, so callers need not
// create it before use. Creating it starts no service; that is left to Init.
CreskAPI& CreskAPI::analytics() {
  if (!_analytics) _analytics = std::make_unique<CreskAPI>();
  return *_analytics;
}

// Made on first use as well. Init calls this once just to have the configuration created at
// start-up.
ICreskRemoteConfig& CreskAPI::remoteConfig() {
  if (!_remoteConfig) _remoteConfig = std::make_unique<FirebaseRemoteConfig>();
  return *_remoteConfig;
}

// Being static and free of the analyticsEnabled test, this also serves CreskApiHelper, which
// raises its closing event without Report. For {"url": "x"} the result holds "url" and then
// "appTimecode".
EventParam CreskAPI::GetAppParams(const TextMap& values) {
  EventParam param;
  for (const auto& [key, text] : values) param[key] = text;
  // Add refuses a key that is already there, so a caller's own "appTimecode" throws here instead
  // of being overwritten.
  param.Add("appTimecode", Time::Unscaled());
  return param;
}

void CreskAPI::Report(std::string_view event, const TextMap& values, const EventParam& own) const {
  // Comes before any property is looked at, so with analytics disabled a clashing key does not
  // throw either.
  if (!analyticsEnabled) return;
  EventParam param = GetAppParams(values);
  // The operation's own keys come last. If AppError is given a "detail" among its extra values,
  // Add throws here, before the event is triggered, and no listener sees a half-built one.
  for (const auto& [key, value] : own) param.Add(key, value);
  EventManager::TriggerEvent(event, param);
}

void CreskAPI::AppNewDevice() { Report(Events::AppNewDevice, {}, {}); }

void CreskAPI::AppReturningDevice() { Report(Events::AppReturningDevice, {}, {}); }

void CreskAPI::AppOpen() { Report(Events::AppOpen, {}, {}); }

// The error is a short fixed name to group by, such as "downloadError", and the detail is the text
// of that one failure.
void CreskAPI::AppError(const std::string& error, const std::string& detail,
                        const TextMap& values) {
  Report(Events::AppError, values, {{"error", error}, {"detail", detail}});
}

// The bus event is "appEvent" whatever the name given, which travels as a property.
// AppEvent("contentUrl", values) raises "appEvent" with "eventName" set to "contentUrl", so a new
// name needs no new constant.
void CreskAPI::AppEvent(const std::string& eventName, const TextMap& values) {
  Report(Events::AppEvent, values, {{"eventName", eventName}});
}

void CreskAPI::AppVolumeUp(int volume, const TextMap& values) {
  Report(Events::AppVolumeUp, values, {{"volume", volume}});
}

void CreskAPI::AppVolumeDown(int volume, const TextMap& values) {
  Report(Events::AppVolumeDown, values, {{"volume", volume}});
}

void CreskAPI::SetAppStore(const std::string& appStore) {
  Report(Events::AppStore, {}, {{"appStore", appStore}});
}

// Nothing is kept here: the pair goes out as an event, and if analytics is disabled it is dropped
// and not sent later.
void CreskAPI::RegisterProperty(const std::string& propertyKey, const std::string& propertyValue) {
  Report(Events::RegisterProperty, {},
         {{"propertyKey", propertyKey}, {"propertyValue", propertyValue}});
}

// No time is measured here; the event only names the timer that is to end.
void CreskAPI::EndTimer(const std::string& eventName, const TextMap& values) {
  Report(Events::EndTimer, values, {{"eventName", eventName}});
}

void CreskAPI::AppClick(const std::string& linkName, const TextMap& values) {
  Report(Events::AppClick, values, {{"linkName", linkName}});
}

void CreskAPI::AppSearch(const std::string& query, const TextMap& contentValues) {
  Report(Events::AppSearch, contentValues, {{"query", query}});
}

// The property is "categoryName", so this key, and not "category", is the one that extra values
// must avoid.
void CreskAPI::CategorySelect(const std::string& category, const TextMap& values) {
  Report(Events::CategorySelect, values, {{"categoryName", category}});
}

void CreskAPI::LogScreen(const std::string& screenName, const TextMap& values) {
  Report(Events::LogScreen, values, {{"screenName", screenName}});
}

// Like AppEvent, but tied to a film: both the name and the film's id are the operation's own keys.
void CreskAPI::ContentEvent(const std::string& eventName, const std::string& contentStrId,
                            const TextMap& values) {
  Report(Events::ContentEvent, values, {{"eventName", eventName}, {"contentStrId", contentStrId}});
}

void CreskAPI::ContentStart(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentStart, values, {{"contentStrId", contentStrId}});
}

void CreskAPI::ContentFinish(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentFinish, values, {{"contentStrId", contentStrId}});
}

void CreskAPI::ContentReplay(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentReplay, values, {{"contentStrId", contentStrId}});
}

void CreskAPI::ContentStream(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentStream, values, {{"contentStrId", contentStrId}});
}

void CreskAPI::ContentDownloadStart(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentDownloadStart, values, {{"contentStrId", contentStrId}});
}

void CreskAPI::ContentDownloadEnd(const std::string& contentStrId, const TextMap& values) {
  Report(Events::ContentDownloadEnd, values, {{"contentStrId", contentStrId}});
}

// The event carries two times under separate keys: "contentTimecode", the position passed in, and
// "appTimecode", which GetAppParams adds.
void CreskAPI::ContentExit(const std::string& contentStrId, int timecode, const TextMap& values) {
  Report(Events::ContentExit, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentPlay(const std::string& contentStrId, int timecode, const TextMap& values) {
  Report(Events::ContentPlay, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentPause(const std::string& contentStrId, int timecode, const TextMap& values) {
  Report(Events::ContentPause, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentBufferStart(const std::string& contentStrId, int timecode,
                                  const TextMap& values) {
  Report(Events::ContentBufferStart, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentBufferEnd(const std::string& contentStrId, int timecode,
                                const TextMap& values) {
  Report(Events::ContentBufferEnd, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

// A jump is reported in two calls that nothing here ties together: from 30 to 90 is
// ContentSeekFrom with 30, then ContentSeekTo with 90.
void CreskAPI::ContentSeekFrom(const std::string& contentStrId, int timecode,
                               const TextMap& values) {
  Report(Events::ContentSeekFrom, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentSeekTo(const std::string& contentStrId, int timecode, const TextMap& values) {
  Report(Events::ContentSeekTo, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

void CreskAPI::ContentCanceled(const std::string& contentStrId, int timecode,
                               const TextMap& values) {
  Report(Events::ContentCanceled, values,
         {{"contentStrId", contentStrId}, {"contentTimecode", timecode}});
}

// The percentage is passed on as given, with no check of its range. Its key differs from that of
// ContentPercentPlayed, so listeners must read the one that belongs to the event.
void CreskAPI::ContentFurthestWatched(const std::string& contentStrId, int percentWatched,
                                      int timecode, const TextMap& values) {
  Report(Events::ContentFurthestWatched, values,
         {{"contentStrId", contentStrId},
          {"percentWatched", percentWatched},
          {"contentTimecode", timecode}});
}

void CreskAPI::ContentPercentPlayed(const std::string& contentStrId, int percentPlayed,
                                    int timecode, const TextMap& values) {
  Report(Events::ContentPercentPlayed, values,
         {{"contentStrId", contentStrId},
          {"percentPlayed", percentPlayed},
          {"contentTimecode", timecode}});
}

void CreskAPI::StartTimer(const std::string& eventName, const TextMap& values) {
  if (!analyticsEnabled) return;
  EventParam param = GetAppParams(values);
  param["eventName"] = eventName;
  EventManager::TriggerEvent(Events::StartTimer, param);
}

// The id is changed before the event is raised, so a listener that asks for the user finds the one
// who has just signed in.
void CreskAPI::AppSignIn(const std::string& userId, const TextMap& values) {
  CreskDeviceService::SetUserId(userId);
  Report(Events::AppSignIn, values, {});
}

void CreskAPI::AppSignUp(const std::string& userId, const TextMap& values) {
  CreskDeviceService::SetUserId(userId);
  Report(Events::AppSignUp, values, {});
}

// The order is the reverse of signing in: the event is raised while the id is still that of the
// person leaving. If a clashing key makes Report throw, the id stays as it was.
void CreskAPI::AppSignOut(const TextMap& values) {
  Report(Events::AppSignOut, values, {});
  CreskDeviceService::SetUserId(CreskDeviceService::kAnonymousUser);
}

}  // namespace tolm
