#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

/// The environments that a catalogue can come from.
enum class CMSInterface { DEVELOPMENT, STAGING, RELEASE };

/// Their names, in their order, as the content manager and the settings spell them.
inline constexpr std::array<std::string_view, 3> kCMSInterfaceNames = {"DEVELOPMENT", "STAGING",
                                                                       "RELEASE"};

inline std::string_view ToString(CMSInterface environment) {
  return kCMSInterfaceNames.at(static_cast<std::size_t>(environment));
}

/// Empty for a name that is no environment's.
inline std::optional<CMSInterface> CMSInterfaceNamed(std::string_view name) {
  const auto found = std::ranges::find(kCMSInterfaceNames, name);
  if (found == kCMSInterfaceNames.end()) return std::nullopt;
  return CMSInterface(found - kCMSInterfaceNames.begin());
}

/// The stored choices that decide which catalogue is asked for, and how; a `Service`.
class ContentManager {
 public:
  virtual ~ContentManager() = default;

  /// Empty until one is stored; RELEASE is used meanwhile.
  virtual std::optional<CMSInterface> getCMSEnvironmentPref() const = 0;
  virtual void setCMSEnvironmentPref(CMSInterface environment) = 0;

  virtual bool getUnlistedAllowedPref(bool fallback) const = 0;
  virtual void setUnlistedAllowedPref(bool allowed) = 0;
  virtual std::string getCountryQAPref(const std::string& fallback) const = 0;
  virtual void setCountryQAPref(const std::string& country) = 0;
  virtual std::string getPartnerIdPref(const std::string& fallback) const = 0;
  virtual void setPartnerIdPref(const std::string& partner) = 0;
  virtual std::string getWatermarkIdPref(const std::string& fallback) const = 0;
  virtual void setWatermarkIdPref(const std::string& watermark) = 0;
};

}  // namespace tolm
