/*
 * Judges from a configured country, the locale and the time zone whether the machine may be in
 * Europe. Unclear input counts as Europe, so every check asks for proof of being outside.
 */
#include "desktop/telemetry/DesktopConsent.h"

#include <algorithm>
#include <array>

#include "platform/engine/core/Environment.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

/// The European Economic Area with its outlying parts, and neighbours that have the same rules.
constexpr std::string_view kEuropeanCountries =
    "at be bg hr cy cz dk ee fi fr de gr hu ie it lv lt lu mt nl pl pt ro sk si es se is li no "
    "ax gf gp mf mq re yt gb gg gi im je ch ad mc sm va el uk eu";

constexpr std::array<std::string_view, 6> kOtherContinents{"Africa/",    "America/", "Asia/",
                                                           "Australia/", "Indian/",  "Pacific/"};

constexpr std::array<std::string_view, 9> kEuropeanZonesElsewhere{
    "Africa/Ceuta",    "America/Cayenne",    "America/Guadeloupe",
    "America/Marigot", "America/Martinique", "Asia/Famagusta",
    "Asia/Nicosia",    "Indian/Mayotte",     "Indian/Reunion"};

bool IsCountryOutsideEurope(std::string_view code) {
  // Anything but two letters proves nothing: an empty code or "USA" is not taken as outside.
  return code.size() == 2 && std::ranges::count(Split(kEuropeanCountries, ' '), ToLower(code)) == 0;
}

bool IsZoneOutsideEurope(std::string_view zone) {
  const auto names = [&](std::string_view part) {
    return zone.find(part) != std::string_view::npos;
  };
  // The zone may be a whole path, as /etc/localtime is often a link into the zone database, so
  // names are searched for anywhere in it. "UTC" and "Atlantic/" zones name none of these
  // continents and so may be European.
  return std::ranges::any_of(kOtherContinents, names) &&
         std::ranges::none_of(kEuropeanZonesElsewhere, names);
}

std::string_view CountryOfLocale(std::string_view locale) {
  // "en_US.UTF-8" is cut to "en_US" and gives "US"; plain "C" has no underscore and gives an empty
  // code.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t mark = locale.find('_');
  return mark == std::string_view::npos ? "" : locale.substr(mark + 1);
}

}  // namespace

Whereabouts Whereabouts::OfThisMachine(std::string country) {
  std::error_code ignored;
  std::string zone = FirstVariable({"TZ"});
  if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", ignored);
  return {std::move(country), FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"}), std::move(zone)};
}

bool Whereabouts::MayBeInEurope() const {
  if (!country.empty()) return !IsCountryOutsideEurope(country);
  // Both clues must point outside: "en_US" with "Europe/Berlin" may still be in Europe.
  return !IsCountryOutsideEurope(CountryOfLocale(locale)) || !IsZoneOutsideEurope(timeZone);
}

}  // namespace tolm
