#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Routine.h"

namespace tolm {

/// Asks the publisher's service whether this build is outdated, and says so in a dialog. A check
/// that fails shows nothing.
class AppVersionChecker {
 public:
  struct VersionInfo {
    struct Data {
      std::string applicationName;
      std::string body, header;
      std::string requiredBody, requiredHeader, requiredReleaseDate;
      std::string releaseDate;
      int requiredVersionCode = 0;  ///< Of the oldest build that may go on running.
      int versionCode = 0;          ///< Of the newest build.
    };

    std::string message;
    bool success = false;
    Data data;

    /// Throws unless the text is JSON with a "data" object.
    static VersionInfo Parse(std::string_view text);
  };

  /// An answer has been handled in this run, so the check asks no more.
  static inline bool hasRan = false;

  // Each starts its work on `runner`, which it ends with, and waits for it.
  static Routine RunVersionCheck(Component& runner) { return RunOn(runner, Check()); }
  // For QA: the service's texts, as if this build were too old, or merely not the newest.
  static Routine TriggerMandatoryUpdate(Component& runner) {
    return RunOn(runner, ForceUpdate(true));
  }
  static Routine TriggerOptionalUpdate(Component& runner) {
    return RunOn(runner, ForceUpdate(false));
  }

  static void HandleVersionInfo(const VersionInfo& info, int currentVersion);
  /// The third part of the app's version. Throws when that is no number.
  static int GetCurrentVersion();
  static std::string GetApplicationName() { return "google-play"; }

  /// The address to ask for the catalogue in use; empty when its environment has no such host.
  static std::string EndPoint();
  static std::string CreateVersionCheckerEndpoint(const std::string& url,
                                                  const std::string& appVersionName);

  static void OpenPlatformStore();
  /// The address of the app's page in the store; empty without a store.
  static std::string GetGooglePlayLaunchIntent();

 private:
  static Routine RunOn(Component& runner, Routine work);
  static Routine Check();
  static Routine ForceUpdate(bool mandatory);
};

}  // namespace tolm
