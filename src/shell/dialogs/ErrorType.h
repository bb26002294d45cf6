#pragma once

#include <string_view>

namespace tolm {

/// The kinds of dialog. The numbers are fixed, and analytics reports the names.
enum class ErrorType {
  None,
  NoNetwork,
  NoNetworkWithDownloadedContent,
  LostNetwork,
  Generic,
  Video404,
  InternalError,
  NetworkSlow,
  VideoPlayerError,
  ThumbnailDownloadError,
  DownloadAreYouSure,
  Server404,
  Server404WithDownloadedContent,
  NoHeadsetDetected,
  HardDriveFull,
  WifiOnlyOffAreYouSure,
  SubscribeToNotifications,
  AnalyticsUserConsent = 18,
  Custom,
};

/// What a dialog's button does. The numbers are fixed: catalogues name them in announcements.
enum class ErrorButtonAction {
  None,  ///< The button is hidden.
  OK,
  Refresh,
  BackToMenu,
  DownloadAreYouSureYes,
  DownloadAreYouSureNo,
  WifiOnlyOffAreYouSureYes,
  WifiOnlyOffAreYouSureNo,
  SubscribeToNotificationsOn,
  SubscribeToNotificationsOff,
  OpenPlatformStore,
  ContinueOffline = 12,
  ConsentYes,
  ConsentNo,
};

std::string_view ToString(ErrorType type);

}  // namespace tolm
