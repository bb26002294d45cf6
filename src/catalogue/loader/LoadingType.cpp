/*
 * Converts loading types to their names and back through one table, with NONE for an unknown name.
 */
#include "catalogue/loader/LoadingType.h"

#include <algorithm>
#include <array>

namespace tolm {
namespace {

// The position is the enum's value, so both must keep the same order: "ONLINE" at 1 is
// LoadingType::ONLINE.
constexpr std::array<std::string_view, 5> kNames = {"STAGING", "ONLINE", "SIDELOADED", "LOCAL_ONLY",
                                                    "NONE"};

}  // namespace

std::string ToString(LoadingType type) { return std::string(kNames.at(static_cast<int>(type))); }

LoadingType ParseLoadingType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? LoadingType::NONE : LoadingType(found - kNames.begin());
}

}  // namespace tolm
