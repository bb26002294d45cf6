#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Reads and stores the QA settings.
class EnvironmentManager : public Component {
 public:
  /// Set on its first frame, when the settings below have been read.
  static inline Ref<EnvironmentManager> Instance;

  /// "DEV", "STAGING" or "PROD"; empty until one has been stored.
  const std::optional<std::string>& ActiveEnvironment() const { return _ActiveEnvironment; }
  void SetActiveEnvironment(std::optional<std::string> value) {
    _ActiveEnvironment = std::move(value);
  }
  bool ShowUnlistedContent = false;
  const std::string& CountryCode() const { return _CountryCode; }
  void SetCountryCode(std::string value) { _CountryCode = std::move(value); }
  const std::string& PartnerId() const { return _PartnerId; }
  void SetPartnerId(std::string value) { _PartnerId = std::move(value); }
  const std::string& Watermark() const { return _Watermark; }
  void SetWatermark(std::string value) { _Watermark = std::move(value); }
  bool FPS_ENABLE() const { return _FPS_ENABLE; }
  void SetFPS_ENABLE(bool value) { _FPS_ENABLE = value; }

  void LoadConfig();
  /// Stores the settings and restarts the app. An unknown environment leaves the stored one alone.
  static void Apply(const std::string& environment, bool showUnlisted, const std::string& partnerId,
                    const std::string& watermark, const std::string& countryCode, bool fpsToggle);

 private:
  void OnFirstFrame() override;

  std::optional<std::string> _ActiveEnvironment;
  std::string _CountryCode;
  std::string _PartnerId;
  std::string _Watermark;
  bool _FPS_ENABLE = false;
};

}  // namespace tolm
