// What Firebase Analytics makes of each event of the bus.

#include "analytics/core/CreskEventConstants.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

using Firebase = FirebaseAnalyticsService;

// Sends the name with no parameters, so whatever the bus event carried does not reach Firebase. It
// calls the service directly and does not go through Firebase::LogEvent.
void LogBare(const std::string& name) { Service<FirebaseAnalytics>::Get().LogEvent(name, {}); }

// Sets a property of the user instead of logging an event. Name and value pass through unchanged,
// so a caller whose name comes from event data has to process it first, as RegisterProperty does.
void SetUserProperty(const std::string& name, const std::string& value) {
  Service<FirebaseAnalytics>::Get().SetUserProperty(name, value);
}

/// Named after the event's "eventName".
void LogNamedByEvent(const std::string& prefix, const EventParam& ep) {
  // Only the event's own part goes through ProcessForFirebase; the prefix is put in front
  // afterwards. The whole of ep goes along, "eventName" included. If that key is missing, TextOf
  // gives empty text and the event is still logged.
  Firebase::LogEvent(prefix + Firebase::ProcessForFirebase(TextOf(ep, "eventName")), ep);
}

}  // namespace

// The Firebase name is written out here, as in the other handlers with a fixed name, and not taken
// from CreskEventConstants, so changing a bus name leaves the name in Firebase as it was.
void Firebase::AppSignUp(const EventParam& ep) { LogEvent("AppSignUp", ep); }

void Firebase::AppSignIn(const EventParam& ep) { LogEvent("AppSignIn", ep); }

void Firebase::AppSignOut(const EventParam& ep) { LogEvent("AppSignOut", ep); }

void Firebase::AppError(const EventParam& ep) { LogEvent("AppError", ep); }

void Firebase::AppOpen(const EventParam&) { LogBare("AppOpen"); }

// One bus event becomes two Firebase events with the same parameters.
void Firebase::AppClose(const EventParam& ep) {
  LogEvent("AppClose", ep);
  LogEvent("AppTotalSeconds", ep);
}

void Firebase::AppNewDevice(const EventParam&) { LogBare("AppNewDevice"); }

void Firebase::AppReturningDevice(const EventParam&) { LogBare("AppReturningDevice"); }

void Firebase::AppEvent(const EventParam& ep) { LogNamedByEvent("", ep); }

// An "eventName" that processing leaves as "Start" is logged as "ContentStart", the same name that
// the ContentStart handler uses.
void Firebase::ContentEvent(const EventParam& ep) { LogNamedByEvent("Content", ep); }

void Firebase::ContentStart(const EventParam& ep) { LogEvent("ContentStart", ep); }

void Firebase::ContentFinish(const EventParam& ep) { LogEvent("ContentFinish", ep); }

void Firebase::ContentExit(const EventParam& ep) { LogEvent("ContentExit", ep); }

void Firebase::ContentReplay(const EventParam& ep) { LogEvent("ContentReplay", ep); }

void Firebase::ContentPlay(const EventParam& ep) { LogEvent("ContentPlay", ep); }

void Firebase::ContentPause(const EventParam& ep) { LogEvent("ContentPause", ep); }

// The two ends of a seek are separate bus events, and nothing here pairs them.
void Firebase::ContentSeekFrom(const EventParam& ep) { LogEvent("ContentSeekFrom", ep); }

void Firebase::ContentSeekTo(const EventParam& ep) { LogEvent("ContentSeekTo", ep); }

void Firebase::ContentStream(const EventParam& ep) { LogEvent("ContentStream", ep); }

void Firebase::ContentDownloadStart(const EventParam& ep) { LogEvent("ContentDownloadStart", ep); }

void Firebase::ContentDownloadEnd(const EventParam& ep) { LogEvent("ContentDownloadEnd", ep); }

void Firebase::ContentFurthestWatched(const EventParam& ep) {
  LogEvent("ContentFurthestWatched", ep);
}

void Firebase::ContentPercentPlayed(const EventParam& ep) { LogEvent("ContentPercentPlayed", ep); }

// The key must match the one that CreskDeviceService puts into the event. If it were missing, the
// property would be set to empty text.
void Firebase::SetKavrinId(const EventParam& ep) {
  SetUserProperty("KavrinId", TextOf(ep, "kavrinId"));
}

// The event's key is "userId", but the property is "KavrinUserId".
void Firebase::SetUserId(const EventParam& ep) {
  SetUserProperty("KavrinUserId", TextOf(ep, "userId"));
}

void Firebase::AppClick(const EventParam& ep) { LogEvent("AppClick", ep); }

void Firebase::AppSearch(const EventParam& ep) { LogEvent("AppSearch", ep); }

// The logged name differs from the handler's, as it does for LogScreen, which logs "Screen".
void Firebase::CategorySelect(const EventParam& ep) { LogEvent("AppCategorySelect", ep); }

void Firebase::LogScreen(const EventParam& ep) { LogEvent("Screen", ep); }

// Each event sets one property, with its name under "propertyKey" and its value under
// "propertyValue". The name is known only at run time, so it is processed, unlike the fixed names
// in SetKavrinId and SetUserId.
void Firebase::RegisterProperty(const EventParam& ep) {
  SetUserProperty(ProcessForFirebase(TextOf(ep, "propertyKey")), TextOf(ep, "propertyValue"));
}

void Firebase::ContentDownload(const EventParam& ep) { LogEvent("ContentDownload", ep); }

// AdapterEventManager::OnCreate subscribes what this returns, so a new handler needs a row here
// before the bus can reach it.
std::vector<BusHandler> FirebaseAnalyticsEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  // Bound keeps only the member pointer and asks for the service's instance at each event, so the
  // rows hold no reference to the service. The handlers take ep as const, so they cannot change
  // what later listeners of the same event see.
  return {
      Bound(Events::AppSignUp, &Firebase::AppSignUp),
      Bound(Events::AppSignIn, &Firebase::AppSignIn),
      Bound(Events::AppSignOut, &Firebase::AppSignOut),
      Bound(Events::AppError, &Firebase::AppError),
      Bound(Events::AppOpen, &Firebase::AppOpen),
      Bound(Events::AppClose, &Firebase::AppClose),
      Bound(Events::AppNewDevice, &Firebase::AppNewDevice),
      Bound(Events::AppReturningDevice, &Firebase::AppReturningDevice),
      Bound(Events::AppEvent, &Firebase::AppEvent),
      Bound(Events::ContentEvent, &Firebase::ContentEvent),
      Bound(Events::ContentStart, &Firebase::ContentStart),
      Bound(Events::ContentFinish, &Firebase::ContentFinish),
      Bound(Events::ContentExit, &Firebase::ContentExit),
      Bound(Events::ContentReplay, &Firebase::ContentReplay),
      Bound(Events::ContentPlay, &Firebase::ContentPlay),
      Bound(Events::ContentPause, &Firebase::ContentPause),
      Bound(Events::ContentSeekFrom, &Firebase::ContentSeekFrom),
      Bound(Events::ContentSeekTo, &Firebase::ContentSeekTo),
      Bound(Events::ContentStream, &Firebase::ContentStream),
      Bound(Events::ContentDownloadStart, &Firebase::ContentDownloadStart),
      Bound(Events::ContentDownloadEnd, &Firebase::ContentDownloadEnd),
      Bound(Events::ContentFurthestWatched, &Firebase::ContentFurthestWatched),
      Bound(Events::ContentPercentPlayed, &Firebase::ContentPercentPlayed),
      Bound(Events::SetKavrinId, &Firebase::SetKavrinId),
      Bound(Events::SetUserId, &Firebase::SetUserId),
      Bound(Events::AppClick, &Firebase::AppClick),
      Bound(Events::AppSearch, &Firebase::AppSearch),
      Bound(Events::CategorySelect, &Firebase::CategorySelect),
      Bound(Events::LogScreen, &Firebase::LogScreen),
      Bound(Events::RegisterProperty, &Firebase::RegisterProperty),
  };
}

}  // namespace tolm
