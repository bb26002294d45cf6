#pragma once

#include <optional>
#include <string>

namespace tolm {

/// The environments that a catalogue can come from.
enum class CMSInterface { DEVELOPMENT, STAGING, RELEASE };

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
