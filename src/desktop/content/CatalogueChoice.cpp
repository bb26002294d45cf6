/*
 * Turns the configured catalogue locations into addresses once, at construction, and picks among
 * them by the environment kept in "content.json". The setters write to that store and the getters
 * read from it, so a new choice counts from the next call on. CatalogueAddress gives the place of
 * the catalogue, and WithParameters turns that into the request that carries the other stored
 * choices.
 */
#include "desktop/content/CatalogueChoice.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "desktop/net/Address.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

// The stored keys are also the names of the request's parameters.
constexpr const char* kEnvironment = "environment";
constexpr const char* kUnlisted = "unlisted";
constexpr const char* kCountry = "country";
constexpr const char* kPartner = "partner";
constexpr const char* kWatermark = "watermark";

std::string ToAddress(const std::string& where) {
  // An empty place stays empty, which CatalogueAddress takes as not set.
  if (where.empty() || Address::IsWeb(where)) return where;
  std::filesystem::path path = where.starts_with("file://") ? Address::ToPathOrWeb(where) : where;
  std::error_code ignored;
  // A folder, or a name without an extension even if nothing is there yet, gets the file name
  // added: "films" becomes "films/catalogue.json", while "films/test.json" stays.
  if (is_directory(path, ignored) || !path.has_extension()) path /= "catalogue.json";
  return Address::OfFile(path);
}

}  // namespace

CatalogueChoice::CatalogueChoice(CatalogueSources given)
    : sources{.chosen = ToAddress(given.chosen), .fallback = ToAddress(given.fallback)},
      store(Paths::Data() / "content.json") {
  for (const auto& [environment, where] : given.environments) {
    // An environment with an empty place is left out, so that looking it up ends at the fallback
    // instead of an empty address.
    if (!where.empty()) sources.environments[environment] = ToAddress(where);
  }
}

std::string CatalogueChoice::CatalogueAddress(bool staging) const {
  if (!sources.chosen.empty()) return sources.chosen;
  // Without a stored environment, RELEASE is looked up.
  const auto found = sources.environments.find(
      staging ? CMSInterface::STAGING : getCMSEnvironmentPref().value_or(CMSInterface::RELEASE));
  if (found != sources.environments.end()) return found->second;
  // A missing staging catalogue gives way to the stored environment's. That second call has
  // `staging` false, so it goes no deeper.
  return staging ? CatalogueAddress() : sources.fallback;
}

std::string CatalogueChoice::WithParameters(std::string address) const {
  if (!Address::IsWeb(address)) return address;
  for (const char* key : {kCountry, kPartner, kWatermark}) {
    const std::string value = store.GetString(key);
    if (!value.empty()) address = Address::WithParameter(address, key, value);
  }
  // A flag that was never stored is not sent at all, whereas a stored false is sent as "false".
  if (!store.Has(kUnlisted)) return address;
  return Address::WithParameter(address, kUnlisted, store.GetBool(kUnlisted) ? "true" : "false");
}

std::optional<CMSInterface> CatalogueChoice::getCMSEnvironmentPref() const {
  return CMSInterfaceNamed(store.GetString(kEnvironment));
}

void CatalogueChoice::setCMSEnvironmentPref(CMSInterface environment) {
  store.SetString(kEnvironment, std::string(ToString(environment)));
}

bool CatalogueChoice::getUnlistedAllowedPref(bool fallback) const {
  return store.GetBool(kUnlisted, fallback);
}

void CatalogueChoice::setUnlistedAllowedPref(bool allowed) { store.SetBool(kUnlisted, allowed); }

std::string CatalogueChoice::getCountryQAPref(const std::string& fallback) const {
  return store.GetString(kCountry, fallback);
}

void CatalogueChoice::setCountryQAPref(const std::string& country) {
  store.SetString(kCountry, country);
}

std::string CatalogueChoice::getPartnerIdPref(const std::string& fallback) const {
  return store.GetString(kPartner, fallback);
}

void CatalogueChoice::setPartnerIdPref(const std::string& partner) {
  store.SetString(kPartner, partner);
}

std::string CatalogueChoice::getWatermarkIdPref(const std::string& fallback) const {
  return store.GetString(kWatermark, fallback);
}

void CatalogueChoice::setWatermarkIdPref(const std::string& watermark) {
  store.SetString(kWatermark, watermark);
}

}  // namespace tolm
