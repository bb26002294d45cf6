#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace tolm {

/// A stretch of text in one style.
struct TextRun {
  std::string text;  ///< Valid UTF-8.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool isSprite = false;  ///< The text is one emoji, to be drawn from the colour emoji font.
  float scale = 1;
  std::optional<Color> color;

  bool operator==(const TextRun&) const = default;
};

namespace RichText {

/// Reads `<b>`, `<i>`, `<u>`, `<color=#RRGGBB[AA]>` and `<size=N%>` with their closing tags, `<br>`
/// and `<sprite...>`. Anything else, such as "a < b" or "R&D", is text.
std::vector<TextRun> Parse(std::string_view markup);

/// The text as it is read, without its tags.
std::string Plain(std::string_view markup);

/// Says which emoji a whole sprite tag stands for; empty leaves the tag as text.
using SpriteLookup = std::function<std::optional<std::string>(std::string_view tag)>;
void SetSpriteLookup(SpriteLookup lookup);

}  // namespace RichText
}  // namespace tolm
