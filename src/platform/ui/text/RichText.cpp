/*
 * Turns markup into styled runs in a single pass. The reader cuts the text at each '<' and tries
 * what follows as a tag: a known one changes the style that later text gets, and any other leaves
 * its '<' in the text. The plain text is taken from the same runs, so both agree on what is a tag.
 */
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/core/Strings.h"

namespace tolm::RichText {
namespace {

/// No tag of ours is longer. The limit keeps a text full of '<' from costing quadratic time.
constexpr std::size_t kLongestTag = 160;

SpriteLookup spriteLookup;

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Without an alpha the colour is opaque: FF8000 becomes FF8000FF.
  if (text.size() == 7) value = value << 8 | 0xFF;
  return Color(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF) / 255.0f;
}

std::optional<float> ParseScale(std::string_view text) {
  if (!text.ends_with('%')) return std::nullopt;
  const auto percent = ParseInt(text.substr(0, text.size() - 1));
  if (!percent) return std::nullopt;
  // "10%" gives 0.25 and "500%" gives 3.
  return static_cast<float>(std::clamp(*percent, 25, 300)) / 100;
}

class Reader {
 public:
  std::vector<TextRun> Read(std::string_view markup) {
    while (!markup.empty()) {
      const std::size_t open = std::min(markup.find('<'), markup.size());
      Append(markup.substr(0, open));
      markup.remove_prefix(open);
      if (markup.empty()) break;

      const std::size_t close = markup.substr(0, kLongestTag).find('>');
      if (close != std::string_view::npos && ReadTag(markup.substr(0, close + 1))) {
        markup.remove_prefix(close + 1);
      } else {
        // Only the '<' is used up, so a tag further on is still found: in "a < <b>c" the c is
        // bold.
        Append("<");
        markup.remove_prefix(1);
      }
    }
    return std::move(runs);
  }

 private:
  bool ReadTag(std::string_view tag) {
    const std::string_view inside = tag.substr(1, tag.size() - 2);
    if (inside == "br") {
      Append("\n");
      return true;
    }
    if (inside.starts_with("sprite")) return ReadSprite(tag);
    if (!ChangeStyle(inside)) return false;
    // The next text starts a run of its own, even if the style ends up the same: "a<b></b>b" gives
    // two runs.
    continuesRun = false;
    return true;
  }

  // Styles are switches and do not nest. In "<b><b>x</b>y" the y is no longer bold, and a closing
  // colour tag goes back to no colour, not to an outer one.
  bool ChangeStyle(std::string_view inside) {
    const bool opens = !inside.starts_with('/');
    const std::string_view name = inside.substr(opens ? 0 : 1);
    if (name == "b") {
      style.bold = opens;
    } else if (name == "i") {
      style.italic = opens;
    } else if (name == "u") {
      style.underline = opens;
    } else if (inside == "/color") {
      style.color.reset();
    } else if (inside == "/size") {
      style.scale = 1;
    } else if (inside.starts_with("color=") && ParseColor(inside.substr(6))) {
      style.color = ParseColor(inside.substr(6));
    } else if (inside.starts_with("size=") && ParseScale(inside.substr(5))) {
      style.scale = *ParseScale(inside.substr(5));
    } else {
      return false;
    }
    return true;
  }

  bool ReadSprite(std::string_view tag) {
    const auto emoji = spriteLookup ? spriteLookup(tag) : std::nullopt;
    if (!emoji) return false;
    // A sprite takes over the size alone; bold, italic, underline and colour do not reach it.
    runs.push_back({.text = *emoji, .isSprite = true, .scale = style.scale});
    continuesRun = false;
    return true;
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    // The style's own text stays empty, since letters are only added to the copy in the list.
    if (!continuesRun) runs.push_back(style);
    runs.back().text += text;
    continuesRun = true;
  }

  std::vector<TextRun> runs;
  TextRun style;
  bool continuesRun = false;
};

}  // namespace

std::vector<TextRun> Parse(std::string_view markup) { return Reader().Read(ToValidUtf8(markup)); }

std::string Plain(std::string_view markup) {
  std::string text;
  for (const TextRun& run : Parse(markup)) text += run.text;
  return text;
}

void SetSpriteLookup(SpriteLookup lookup) { spriteLookup = std::move(lookup); }

}  // namespace tolm::RichText
