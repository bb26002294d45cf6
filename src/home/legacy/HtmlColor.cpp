/*
 * Brings each accepted notation to six or eight hex digits for `ColorUtil`: names are looked up as
 * hex texts, and short forms get their digits doubled.
 */
#include "home/legacy/HtmlColor.h"

#include <map>
#include <string>

#include "platform/engine/core/Strings.h"
#include "player/legacy/focus/ColorUtil.h"

namespace tolm {

std::optional<Color> ParseHtmlColor(std::string_view text) {
  static const std::map<std::string, std::string> named{
      {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},      {"cyan", "#0ff"},
      {"fuchsia", "#f0f"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},
      {"lime", "#0f0"},      {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},
      {"olive", "#808000"},  {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},
      {"silver", "#c0c0c0"}, {"teal", "#008080"},   {"white", "#fff"},     {"yellow", "#ff0"},
  };
  // Lower case serves both the lookup and the digit test, which lists small letters only.
  std::string color = ToLower(Trim(text));
  if (const auto found = named.find(color); found != named.end()) color = found->second;
  if (!color.starts_with('#') || color.find_first_not_of("0123456789abcdef", 1) != color.npos) {
    return std::nullopt;
  }

  // The size includes the #: "#f80" has 4 characters and becomes ff8800, while "#ff8800" has 7 and
  // keeps its digits. "#ff" doubles to four digits and is refused below.
  const bool isShort = color.size() <= 5;
  std::string digits;
  for (const char digit : color.substr(1)) digits.append(isShort ? 2 : 1, digit);
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  return ColorUtil::HexToColor(digits);
}

}  // namespace tolm
