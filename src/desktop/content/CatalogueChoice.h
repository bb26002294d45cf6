#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/io/PreferenceStore.h"
#include "platform/host/ContentManager.h"

namespace tolm {

/// Where catalogues are. Each is an http(s) address, a "catalogue.json" or a folder that holds one.
struct CatalogueSources {
  std::string chosen;  ///< When set, it is used in every environment.
  std::map<CMSInterface, std::string> environments;
  std::string fallback;  ///< For an environment that names none.
};

/// The content manager: it stores the choices that decide which catalogue is asked for, and how.
/// Any thread may use it.
class CatalogueChoice : public ContentManager {
 public:
  explicit CatalogueChoice(CatalogueSources sources);

  /// The stored environment's catalogue. With `staging`, that of STAGING if it has one.
  std::string CatalogueAddress(bool staging = false) const;
  /// A web address with the stored country, partner, watermark and unlisted flag in its query.
  std::string WithParameters(std::string address) const;

  std::optional<CMSInterface> getCMSEnvironmentPref() const override;
  void setCMSEnvironmentPref(CMSInterface environment) override;
  bool getUnlistedAllowedPref(bool fallback) const override;
  void setUnlistedAllowedPref(bool allowed) override;
  std::string getCountryQAPref(const std::string& fallback) const override;
  void setCountryQAPref(const std::string& country) override;
  std::string getPartnerIdPref(const std::string& fallback) const override;
  void setPartnerIdPref(const std::string& partner) override;
  std::string getWatermarkIdPref(const std::string& fallback) const override;
  void setWatermarkIdPref(const std::string& watermark) override;

 private:
  CatalogueSources sources;  ///< As absolute addresses.
  PreferenceStore store;
};

}  // namespace tolm
