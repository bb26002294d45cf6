/*
 * Turns a hex string into a colour by cutting it into pairs of digits and scaling each pair to 0
 * to 1.
 */
#include "player/legacy/focus/ColorUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/engine/core/Strings.h"

namespace tolm {

Color ColorUtil::HexToColor(std::string_view hex) {
  const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
  const auto channel = [&](std::size_t at) {
    unsigned byte = 0;
    // from_chars stops at the first character that is no hex digit, so "3g" ends short of the pair
    // and throws.
    if (digits.size() < at + 2 ||
        std::from_chars(&digits[at], &digits[at + 2], byte, 16).ptr != &digits[at + 2]) {
      throw std::invalid_argument(fmt::format("\"{}\" is no colour; write it as #RRGGBB", hex));
    }
    return static_cast<float>(byte) / 255;
  };
  return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1};
}

}  // namespace tolm
