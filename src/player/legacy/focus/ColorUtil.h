#pragma once

#include <string_view>

#include "platform/engine/core/Math.h"

namespace tolm::ColorUtil {

/// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". Throws when the digits are not there.
Color HexToColor(std::string_view hex);

}  // namespace tolm::ColorUtil
