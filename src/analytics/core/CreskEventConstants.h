/*
 * Holds the text of each event name once, so that the code that raises an event and the code that
 * listens for it cannot drift apart in spelling. CreskAPI and CreskApiHelper pass these constants
 * to EventManager, and kAll lists them for code that needs the whole set. Many share their name
 * with an operation of CreskAPI, so they must be qualified there: inside a member, a plain
 * AppError means the method.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the events on the analytics bus.
namespace tolm::CreskEventConstants {

// Raised by CreskApiHelper when the app quits, not by an operation of CreskAPI.
inline constexpr std::string_view AppClose = "appClose";
inline constexpr std::string_view AppError = "appError";
// Carries the actual name in its "eventName" property, so a one-off fact can use this event and
// needs no constant here.
inline constexpr std::string_view AppEvent = "appEvent";
inline constexpr std::string_view AppNewDevice = "appNewDevice";
inline constexpr std::string_view AppReturningDevice = "appReturningDevice";
// At start-up this follows either AppNewDevice or AppReturningDevice, never both.
inline constexpr std::string_view AppOpen = "appOpen";
inline constexpr std::string_view AppSignIn = "appSignIn";
inline constexpr std::string_view AppSignUp = "appSignUp";
inline constexpr std::string_view AppSignOut = "appSignOut";
inline constexpr std::string_view AppVolumeUp = "appVolumeUp";
inline constexpr std::string_view AppVolumeDown = "appVolumeDown";
inline constexpr std::string_view EndTimer = "endTimer";
inline constexpr std::string_view StartTimer = "startTimer";
inline constexpr std::string_view SetUserId = "setUserId";
inline constexpr std::string_view SetKavrinId = "setKavrinId";
// The film events raised by CreskAPI identify the film by "contentStrId"; those tied to a
// position, such as this one, add "contentTimecode".
inline constexpr std::string_view ContentBufferStart = "contentBufferStart";
inline constexpr std::string_view ContentBufferEnd = "contentBufferEnd";
inline constexpr std::string_view ContentExit = "contentExit";
inline constexpr std::string_view ContentFinish = "contentFinish";
inline constexpr std::string_view ContentPause = "contentPause";
inline constexpr std::string_view ContentPlay = "contentPlay";
inline constexpr std::string_view ContentSeekFrom = "contentSeekFrom";
inline constexpr std::string_view ContentSeekTo = "contentSeekTo";
inline constexpr std::string_view ContentReplay = "contentReplay";
inline constexpr std::string_view ContentStart = "contentStart";
inline constexpr std::string_view ContentEvent = "contentEvent";
inline constexpr std::string_view ContentStream = "contentStream";
inline constexpr std::string_view ContentDownloadStart = "contentDownloadStart";
inline constexpr std::string_view ContentDownloadEnd = "contentDownloadEnd";
// Carries "percentWatched", whereas ContentPercentPlayed carries "percentPlayed"; both add the
// position too.
inline constexpr std::string_view ContentFurthestWatched = "contentFurthestWatched";
inline constexpr std::string_view ContentPercentPlayed = "contentPercentPlayed";
inline constexpr std::string_view FPS = "FPS";
// From here to RegisterProperty the texts begin with a capital, unlike those above. Comparison is
// exact, so "appClick" would not match "AppClick"; use the constant and do not retype the text.
inline constexpr std::string_view AppClick = "AppClick";
inline constexpr std::string_view AppSearch = "AppSearch";
inline constexpr std::string_view CategorySelect = "CategorySelect";
// Raised by the operation SetAppStore, whose name differs from that of the event.
inline constexpr std::string_view AppStore = "AppStore";
inline constexpr std::string_view LogScreen = "LogScreen";
inline constexpr std::string_view RegisterProperty = "RegisterProperty";
inline constexpr std::string_view ContentCanceled = "contentCanceled";

// The size and element type are deduced from the list, so adding a name needs no count. The
// compiler does not check that the list is complete: a constant left out still compiles, and
// whoever walks through kAll simply never meets it. Add each new name in both places; the order
// here follows the definitions above, which makes a gap easy to spot.
inline constexpr std::array kAll{AppClose,
                                 AppError,
                                 AppEvent,
                                 AppNewDevice,
                                 AppReturningDevice,
                                 AppOpen,
                                 AppSignIn,
                                 AppSignUp,
                                 AppSignOut,
                                 AppVolumeUp,
                                 AppVolumeDown,
                                 EndTimer,
                                 StartTimer,
                                 SetUserId,
                                 SetKavrinId,
                                 ContentBufferStart,
                                 ContentBufferEnd,
                                 ContentExit,
                                 ContentFinish,
                                 ContentPause,
                                 ContentPlay,
                                 ContentSeekFrom,
                                 ContentSeekTo,
                                 ContentReplay,
                                 ContentStart,
                                 ContentEvent,
                                 ContentStream,
                                 ContentDownloadStart,
                                 ContentDownloadEnd,
                                 ContentFurthestWatched,
                                 ContentPercentPlayed,
                                 FPS,
                                 AppClick,
                                 AppSearch,
                                 CategorySelect,
                                 AppStore,
                                 LogScreen,
                                 RegisterProperty,
                                 ContentCanceled};

}  // namespace tolm::CreskEventConstants
