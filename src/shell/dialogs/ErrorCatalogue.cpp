/*
 * Lists the built-in messages in one table, with the text keys and buttons of each. `setupErrors`
 * copies the table into the error system's own collection, one entry for each type. `ToString`
 * looks names up in the same table, so a new row serves both uses.
 */
#include <algorithm>

#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using Action = ErrorButtonAction;

// The last two fields can be left out of a row: `Generic` names neither, so it gets OK and no
// second button.
struct Kind {
  ErrorType type;
  std::string_view name;
  std::string_view keyPrefix;
  Action buttonA = Action::OK;
  Action buttonB = Action::None;
};

// Takes the enumerator once and makes both the value and its spelling from it, so the two cannot
// disagree.
#define TOLM_KIND(name, ...) \
  Kind { ErrorType::name, #name, __VA_ARGS__ }

constexpr Kind kKinds[] = {
    TOLM_KIND(None, ""),
    TOLM_KIND(NoNetwork, "NO_NETWORK_DETECTED_NO_CONTENT", Action::Refresh),
    TOLM_KIND(NoNetworkWithDownloadedContent, "NO_NETWORK_DETECTED_WITH_CONTENT", Action::Refresh,
              Action::ContinueOffline),
    TOLM_KIND(LostNetwork, "NETWORK_CONNECTION_LOST", Action::Refresh, Action::ContinueOffline),
    TOLM_KIND(Generic, "ERROR"),
    TOLM_KIND(Video404, "VIDEO_NOT_FOUND"),
    TOLM_KIND(InternalError, "INTERNAL_ERROR"),
    TOLM_KIND(NetworkSlow, "BANDWIDTH_TOO_LOW"),
    TOLM_KIND(VideoPlayerError, "INTERNAL_VIDEO_ERROR"),
    TOLM_KIND(ThumbnailDownloadError, "ERROR_DOWNLOADING_THUMBNAILS"),
    TOLM_KIND(DownloadAreYouSure, "DELETING_CONTENT", Action::DownloadAreYouSureYes,
              Action::DownloadAreYouSureNo),
    TOLM_KIND(Server404, "NO_NETWORK_DETECTED_NO_CONTENT", Action::Refresh),
    TOLM_KIND(Server404WithDownloadedContent, "NO_NETWORK_DETECTED_WITH_CONTENT", Action::Refresh,
              Action::ContinueOffline),
    TOLM_KIND(NoHeadsetDetected, "NO_HMD", Action::None, Action::BackToMenu),
    TOLM_KIND(HardDriveFull, "HARD_DRIVE_FULL"),
    TOLM_KIND(WifiOnlyOffAreYouSure, "DOWNLOAD_OVER_WIFI_ONLY", Action::WifiOnlyOffAreYouSureYes,
              Action::WifiOnlyOffAreYouSureNo),
    TOLM_KIND(SubscribeToNotifications, "PUSH_NOTIFICATIONS", Action::SubscribeToNotificationsOn,
              Action::SubscribeToNotificationsOff),
    TOLM_KIND(AnalyticsUserConsent, "USER_CONSENT_ANALYTICS", Action::ConsentYes,
              Action::ConsentNo),
};

#undef TOLM_KIND

}  // namespace

void ErrorSystem::setupErrors() {
  for (const Kind& kind : kKinds) {
    AddErrorMessage(kind.type, std::string(kind.keyPrefix), kind.buttonA, kind.buttonB,
                    Action::None);
  }
}

// The prefix gives two keys, one for the title and one for the message. An entry already stored
// for the type is replaced.
void ErrorSystem::AddErrorMessage(ErrorType type, const std::string& keyPrefix, Action buttonA,
                                  Action buttonB, Action buttonC) {
  errors[type] = {keyPrefix + TITLE, keyPrefix + MESSAGE, buttonA, buttonB, buttonC};
}

// The view points at a string literal, so it stays valid for the whole run. A type that is not in
// the table gives "Custom".
std::string_view ToString(ErrorType type) {
  const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
  return kind == std::end(kKinds) ? "Custom" : kind->name;
}

}  // namespace tolm
