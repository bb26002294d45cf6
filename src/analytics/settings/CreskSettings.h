#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "analytics/settings/CreskLogLevel.h"

namespace tolm {

/// The configuration of analytics. The program provides one as a `Service`; without that, the
/// defaults hold. The setters change it for this run only.
class CreskSettings {
 public:
  static constexpr const char* SettingsAssetName = "CreskSettings";
  static constexpr const char* SettingsPath = "Kavrin/CreskAPI/Resources";
  static constexpr const char* SettingsAssetExtension = ".asset";
  static constexpr int DefaultFrameRateWindowInSeconds = 120;
  static constexpr const char* DefaultMixpanelToken = "";
  static constexpr CreskLogLevel DefaultLogLevel = CreskLogLevel::WARNING;
  static constexpr int DefaultFlushInterval = 60;
  static constexpr bool DefaultMixpanelTrackInEditor = false;

  bool disableAll = false;
  bool debugMode = false;
  CreskLogLevel logLevel = DefaultLogLevel;
  bool authenticateWithCore = false;
  int frameRateWindowInSeconds = DefaultFrameRateWindowInSeconds;
  std::string appId = "Not Set";
  std::string appName = "Not Set";
  std::string androidTrackingCode;
  std::string iOSTrackingCode;
  std::string otherTrackingCode;
  bool anonymizeIP = false;
  std::string mixpanelToken = DefaultMixpanelToken;
  std::string mixpanelDebugToken;
  bool trackInEditor = DefaultMixpanelTrackInEditor;
  int flushInterval = DefaultFlushInterval;

  static inline std::function<void()> onChangeCallback;
  static inline std::function<void(const std::string&)> scriptingDefineChangeCallback;

  static CreskSettings& Instance();
  /// Null when none was provided; `Instance` then answers the defaults.
  static CreskSettings* NullableInstance();
  static std::filesystem::path FullAssetPath();

  static bool DisableAll() { return Instance().disableAll; }
  static bool DebugMode() { return Instance().debugMode; }
  static CreskLogLevel LogLevel() { return Instance().logLevel; }
  static bool AuthenticateWithCore() { return Instance().authenticateWithCore; }
  static int FrameRateWindowInSeconds() { return Instance().frameRateWindowInSeconds; }
  static const std::string& AppId() { return Instance().appId; }
  static const std::string& AppName() { return Instance().appName; }
  static const std::string& AndroidTrackingCode() { return Instance().androidTrackingCode; }
  static const std::string& IOSTrackingCode() { return Instance().iOSTrackingCode; }
  static const std::string& OtherTrackingCode() { return Instance().otherTrackingCode; }
  static bool AnonymizeIP() { return Instance().anonymizeIP; }
  static const std::string& MixpanelToken() { return Instance().mixpanelToken; }
  static const std::string& MixpanelDebugToken() { return Instance().mixpanelDebugToken; }
  static bool TrackInEditor() { return Instance().trackInEditor; }
  static int FlushInterval() { return Instance().flushInterval; }

  static void SetDisableAll(bool value) { Change(Instance().disableAll, value); }
  static void SetDebugMode(bool value) { Change(Instance().debugMode, value); }
  static void SetLogLevel(CreskLogLevel value) { Change(Instance().logLevel, value); }
  static void SetAuthenticateWithCore(bool value);
  static void SetFrameRateWindowInSeconds(int value) {
    Change(Instance().frameRateWindowInSeconds, value);
  }
  static void SetAppId(const std::string& value) { Change(Instance().appId, value); }
  static void SetAppName(const std::string& value) { Change(Instance().appName, value); }
  static void SetAndroidTrackingCode(const std::string& value) {
    Change(Instance().androidTrackingCode, value);
  }
  static void SetIOSTrackingCode(const std::string& value) {
    Change(Instance().iOSTrackingCode, value);
  }
  static void SetOtherTrackingCode(const std::string& value) {
    Change(Instance().otherTrackingCode, value);
  }
  static void SetAnonymizeIP(bool value) { Change(Instance().anonymizeIP, value); }
  static void SetMixpanelToken(const std::string& value) {
    Change(Instance().mixpanelToken, value);
  }
  static void SetMixpanelDebugToken(const std::string& value) {
    Change(Instance().mixpanelDebugToken, value);
  }
  static void SetTrackInEditor(bool value) { Change(Instance().trackInEditor, value); }
  static void SetFlushInterval(int value) { Change(Instance().flushInterval, value); }

  static void SettingsChanged();
  static void ScriptingDefineSettingsChanged(const std::string& defineSymbol);

 private:
  template <class T>
  static void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SettingsChanged();
  }
};

}  // namespace tolm
