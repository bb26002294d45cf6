#include "platform/engine/io/JsonText.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace tolm {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kEscapedReplacement = "\\ufffd";
constexpr std::size_t kEscapeLength = 6;  // \uXXXX

/// The code unit of a \u escape at `at`, when there is one.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != "\\u" || text.size() < at + kEscapeLength) return std::nullopt;
  unsigned unit = 0;
  const char* digits = text.data() + at + 2;
  const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
  if (error != std::errc() || end != digits + 4) return std::nullopt;
  return unit;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// The length of the character of valid UTF-8 at `at`; 0 when the byte there starts none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  if (static_cast<unsigned char>(text[at]) < 0x80) return 1;
  utf8proc_int32_t ignored = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                       static_cast<utf8proc_ssize_t>(text.size() - at), &ignored);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

class Repairer {
 public:
  explicit Repairer(std::string_view in) : in(in) { out.text.reserve(in.size()); }

  JsonText Run() {
    while (at < in.size()) {
      const char c = in[at];
      if (c == '"') {
        Quoted();
        continue;
      }
      out.text += c;
      ++at;
      Structure(c);
    }
    return std::move(out);
  }

 private:
  struct Level {
    bool isObject = false;
    bool awaitsKey = false;
    JsonStep step;
  };

  /// The innermost list or object, unless it is too deep to follow.
  Level* Current() {
    return !levels.empty() && depth == std::ssize(levels) ? &levels.back() : nullptr;
  }

  void Structure(char c) {
    Level* level = Current();
    if (c == '{' || c == '[') {
      out.depth = std::max(out.depth, ++depth);
      if (depth <= kMaxJsonDepth) levels.push_back({.isObject = c == '{', .awaitsKey = c == '{'});
    } else if (c == '}' || c == ']') {
      if (level) levels.pop_back();
      depth = std::max(depth - 1, 0);
    } else if (c == ',' && level) {
      level->awaitsKey = level->isObject;
      if (!level->isObject) ++level->step.position;
    } else if (c == ':' && level) {
      level->awaitsKey = false;
    }
  }

  /// Copies the text in quotes that begins at `at`.
  void Quoted() {
    Level* level = Current();
    isKey = level && level->awaitsKey;
    const std::size_t firstRepair = out.repairs.size();
    out.text += '"';
    const std::size_t begin = out.text.size();
    ++at;
    while (at < in.size() && in[at] != '"') {
      if (in[at] == '\\') {
        Escape();
      } else if (const std::size_t length = CharacterLength(in, at); length > 0) {
        Copy(length);
      } else {
        Replace(kReplacement, 1);
      }
    }
    if (isKey) {
      const std::string key = out.text.substr(begin);
      for (auto repair = out.repairs.begin() + firstRepair; repair != out.repairs.end(); ++repair)
        repair->path.push_back({.key = key});
      level->step.key = key;
    }
    if (at < in.size()) out.text += in[at++];
  }

  void Escape() {
    if (const auto unit = EscapedUnit(in, at)) {
      const auto next = EscapedUnit(in, at + kEscapeLength);
      if (IsHighSurrogate(*unit) && next && IsLowSurrogate(*next)) {
        Copy(2 * kEscapeLength);
      } else if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
        Replace(kEscapedReplacement, kEscapeLength);
      } else {
        Copy(kEscapeLength);
      }
      return;
    }
    // Any other escape is one character; a byte beyond ASCII makes none, and is checked as text.
    const bool escapesAscii = at + 1 < in.size() && static_cast<unsigned char>(in[at + 1]) < 0x80;
    Copy(escapesAscii ? 2 : 1);
  }

  void Copy(std::size_t length) {
    out.text.append(in.substr(at, length));
    at += length;
  }

  /// Puts `replacement` in place of the next `length` bytes. A run of bad bytes is one repair.
  void Replace(std::string_view replacement, std::size_t length) {
    if (at != runEnd) {
      JsonRepair& repair = out.repairs.emplace_back(JsonRepair{.offset = at, .inKey = isKey});
      // A key's own step follows once the key has been read whole.
      const std::size_t steps = levels.size() - (isKey ? 1 : 0);
      for (std::size_t i = 0; i < steps; ++i) repair.path.push_back(levels[i].step);
    }
    out.text.append(replacement);
    at += length;
    runEnd = at;
    out.shifts.emplace_back(out.text.size(), at);
  }

  std::string_view in;
  std::size_t at = 0;
  std::size_t runEnd = std::string_view::npos;
  int depth = 0;
  std::vector<Level> levels;
  bool isKey = false;  ///< Whether the text in quotes at hand is a key.
  JsonText out;
};

}  // namespace

std::string PlaceName(const JsonRepair& repair, std::size_t depth) {
  std::string key;
  for (const JsonStep& step : std::span(repair.path).subspan(std::min(depth, repair.path.size()))) {
    if (step.key.empty()) continue;
    if (!key.empty()) key += '.';
    key += step.key;
  }
  if (key.empty()) return "a text";
  return (repair.inKey ? "the key \"" : "\"") + key + '"';
}

std::size_t JsonText::OriginalOffset(std::size_t offset) const {
  const auto after = std::ranges::upper_bound(shifts, std::pair(offset, std::string_view::npos));
  if (after == shifts.begin()) return offset;
  const auto& [end, originalEnd] = *std::prev(after);
  return offset - end + originalEnd;
}

JsonText RepairJson(std::string_view text) { return Repairer(text).Run(); }

}  // namespace tolm
