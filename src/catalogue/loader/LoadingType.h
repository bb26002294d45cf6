#pragma once

#include <string>
#include <string_view>

namespace tolm {

/// Where a catalogue comes from.
enum class LoadingType { STAGING, ONLINE, SIDELOADED, LOCAL_ONLY, NONE };

std::string ToString(LoadingType type);
/// NONE for anything but an exact name.
LoadingType ParseLoadingType(std::string_view name);

/// The catalogue mode that the scene gives the loader.
enum class TolmJsonURLModes { RELEASE_NONETWORK, RELEASE, STAGING_PUBLIC, STAGING_INTERNAL };

}  // namespace tolm
