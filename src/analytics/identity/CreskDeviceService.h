#pragma once

#include <filesystem>
#include <string>

#include "analytics/identity/FileIOService.h"

namespace tolm {

/// Who analytics says is using the app: a user id, and a random id that the device keeps.
class CreskDeviceService {
 public:
  static constexpr const char* kAnonymousUser = "anonymous_user";
  static constexpr const char* kTestUser = "test_user";

  /// Both are empty until analytics has started. Setting one raises its event on the bus.
  static const std::string& UserId() { return userId; }
  static void SetUserId(const std::string& value);
  static const std::string& KavrinId() { return kavrinId; }
  static void SetKavrinId(const std::string& value);

  static void TriggerSetUserIdEvent(const std::string& uid);
  static void TriggerSetKavrinIdEvent(const std::string& id);

  /// The folder whose existence marks a returning device.
  static std::filesystem::path FullCachePath();
  static bool isNewDevice();
  static void CacheDevice();
  /// Removes the marker and forgets both ids.
  static void ClearCache();

  static std::string LoadKavrinId(TextEncoding encoding = TextEncoding::Utf8);
  static void SaveKavrinId();
  static bool IsValidKavrinId(const std::string& value);

 private:
  static constexpr const char* kavrinAnalyticsCachePath = "Cresk/Data/Device";
  static constexpr const char* kavrinIdCachePath = "Kavrin/Data";
  static constexpr const char* kavrinIdFileName = "deviceId";

  static inline std::string userId;
  static inline std::string kavrinId;
};

}  // namespace tolm
