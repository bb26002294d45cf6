#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/core/Math.h"

namespace tolm {

/// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA, or the name of one of HTML's basic colours.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace tolm
