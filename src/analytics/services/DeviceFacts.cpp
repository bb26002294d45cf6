/*
 * Builds the list of facts about the app and the machine from the settings, the application's info
 * and one hardware reading. Each row carries a fact under two names, so one list serves both
 * Mixpanel and Firebase. Nothing is kept between calls: each call asks the sources again and
 * returns a new vector.
 */
#include "analytics/services/DeviceFacts.h"

#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Service.h"
#include "platform/host/SystemInfo.h"

namespace tolm {

std::vector<DeviceFact> DeviceFacts() {
  const ApplicationInfo& app = Application::Info();
  const SystemInfo::Hardware hardware = Service<SystemInfo>::Get().GetHardware();
  // Rows are filled by position: Mixpanel name, Firebase name, value. Both names are const char*,
  // so swapping them would still compile. The Mixpanel names contain a space and the Firebase
  // names do not. The first word of a Mixpanel name does not tell the source: "SystemInfo
  // deviceModel" and "SystemInfo deviceUniqueId" come from app, not from hardware.
  return {
      {"Kavrin appId", "kavrinAppId", CreskSettings::AppId()},
      {"Kavrin appName", "kavrinAppName", CreskSettings::AppName()},
      {"Application platform", "appPlatform", app.operatingSystem},
      {"Application version", "appVersion", app.version},
      {"Application productName", "appProductName", Application::kProductName},
      // The engine is part of the app and has its version.
      {"Application orvelVersion", "appOrvelVersion", app.version},
      {"Application systemLanguage", "appSystemLanguage", app.systemLanguage},
      {"SystemInfo deviceModel", "deviceModel", app.deviceModel},
      {"SystemInfo deviceType", "deviceType", hardware.deviceType},
      {"SystemInfo deviceUniqueId", "deviceUniqueId", app.deviceId},
      {"SystemInfo graphicsDeviceId", "graphicsDeviceId", hardware.graphicsDeviceId},
      {"SystemInfo graphicsDeviceName", "graphicsDeviceName", hardware.graphicsDeviceName},
      {"SystemInfo graphicsDeviceType", "graphicsDeviceType", hardware.graphicsDeviceType},
      {"SystemInfo graphicsDeviceVersion", "graphicsDeviceVersion", hardware.graphicsDeviceVersion},
      {"SystemInfo graphicsMultiThreaded", "graphicsMultiThreaded", hardware.graphicsMultiThreaded},
      {"SystemInfo processorCount", "processorCount", hardware.processorCount},
      {"SystemInfo processorFrequency", "processorFrequency", hardware.processorFrequency},
      {"SystemInfo processorType", "processorType", hardware.processorType},
      {"SystemInfo systemMemorySize", "systemMemorySize", hardware.systemMemorySize},
      {"XRDevice model", "XRDeviceModel", hardware.headsetModel},
      {"XRSettings loadedDeviceName", "loadedDeviceName", hardware.loadedDeviceName},
  };
}

}  // namespace tolm
