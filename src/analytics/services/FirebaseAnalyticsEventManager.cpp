#include "analytics/core/CreskEventConstants.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

using Firebase = FirebaseAnalyticsService;
using Handler = std::function<void(const EventParam&)>;

Handler Logged(const char* name) {
  return [=](const EventParam& ep) { Firebase::LogEvent(name, ep); };
}

Handler LoggedBare(const char* name) {
  return [=](const EventParam&) { Firebase::LogEvent(name, {}); };
}

Handler LoggedByEventName(std::string prefix) {
  return [=](const EventParam& ep) {
    Firebase::LogEvent(prefix + Firebase::ProcessForFirebase(TextOf(ep, "eventName")), ep);
  };
}

Handler UserProperty(const char* name, const char* key) {
  return [=](const EventParam& ep) {
    Service<FirebaseAnalytics>::Get().SetUserProperty(name, TextOf(ep, key));
  };
}

void AppClose(const EventParam& ep) {
  Firebase::LogEvent("AppClose", ep);
  Firebase::LogEvent("AppTotalSeconds", ep);
}

void RegisterProperty(const EventParam& ep) {
  Service<FirebaseAnalytics>::Get().SetUserProperty(
      Firebase::ProcessForFirebase(TextOf(ep, "propertyKey")), TextOf(ep, "propertyValue"));
}

}  // namespace

std::vector<BusHandler> FirebaseAnalyticsEventManager::Handlers() {
  namespace Events = CreskEventConstants;
  return {
      {Events::AppSignUp, Logged("AppSignUp")},
      {Events::AppSignIn, Logged("AppSignIn")},
      {Events::AppSignOut, Logged("AppSignOut")},
      {Events::AppError, Logged("AppError")},
      {Events::AppOpen, LoggedBare("AppOpen")},
      {Events::AppClose, AppClose},
      {Events::AppNewDevice, LoggedBare("AppNewDevice")},
      {Events::AppReturningDevice, LoggedBare("AppReturningDevice")},
      {Events::AppEvent, LoggedByEventName("")},
      {Events::ContentEvent, LoggedByEventName("Content")},
      {Events::ContentStart, Logged("ContentStart")},
      {Events::ContentFinish, Logged("ContentFinish")},
      {Events::ContentExit, Logged("ContentExit")},
      {Events::ContentReplay, Logged("ContentReplay")},
      {Events::ContentPlay, Logged("ContentPlay")},
      {Events::ContentPause, Logged("ContentPause")},
      {Events::ContentSeekFrom, Logged("ContentSeekFrom")},
      {Events::ContentSeekTo, Logged("ContentSeekTo")},
      {Events::ContentStream, Logged("ContentStream")},
      {Events::ContentDownloadStart, Logged("ContentDownloadStart")},
      {Events::ContentDownloadEnd, Logged("ContentDownloadEnd")},
      {Events::ContentFurthestWatched, Logged("ContentFurthestWatched")},
      {Events::ContentPercentPlayed, Logged("ContentPercentPlayed")},
      {Events::SetKavrinId, UserProperty("KavrinId", "kavrinId")},
      {Events::SetUserId, UserProperty("KavrinUserId", "userId")},
      {Events::AppClick, Logged("AppClick")},
      {Events::AppSearch, Logged("AppSearch")},
      {Events::CategorySelect, Logged("AppCategorySelect")},
      {Events::LogScreen, Logged("Screen")},
      {Events::RegisterProperty, RegisterProperty},
  };
}

}  // namespace tolm
