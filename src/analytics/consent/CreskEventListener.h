#pragma once

#include <string>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "shell/flow/StateController.h"

namespace tolm {

/// The app's glue to analytics. It runs the consent gate at start-up, starts the library behind
/// it, and from then on reports screens and downloads.
class CreskEventListener : public Component {
 public:
  static inline Ref<CreskEventListener> instance;
  /// The person must be asked, and has not been yet.
  static inline bool waitForUserConsent = false;
  static inline bool userConsentFinished = false;

  /// The library has been started, or found to be disabled.
  static bool Ready() { return ready; }

  /// Answers whether it showed the dialog.
  bool MaybeShowUserConsentDialog();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(StartUp()); }

  Routine StartUp();
  Routine InitCresk();
  void OnUserConsentGranted() { OnUserConsent(true); }
  void OnUserConsentDenied() { OnUserConsent(false); }
  void OnUserConsent(bool granted);
  void ContinueInit(bool enableAnalytics);
  Routine StartAnalyticsDelayed();
  static bool IsTestUser();

  void OnStateChanged(StateController::eState state);
  void ContentDownloadEvent(int contentId, DownloaderGlobals::DownloadState contentState);
  void ContentDownloadFailed(int contentId, const std::string& error);

  static inline bool ready = false;
  StateController::eState prevState = StateController::eState::HMDStartup;
};

}  // namespace tolm
