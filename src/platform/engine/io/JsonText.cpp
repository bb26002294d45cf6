#include "platform/engine/io/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <span>

namespace tolm {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kEscapedReplacement = "\\ufffd";
constexpr std::size_t kEscapeLength = 6;  // \uXXXX
constexpr std::size_t kLongestWritten = 24;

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsStructure(char c) {
  return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':';
}

/// The length of the run of ASCII at `at` that a text in quotes copies as it stands: up to its
/// closing quote, an escape or a byte beyond ASCII.
std::size_t PlainLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80 && text[end] != '"' &&
         text[end] != '\\')
    ++end;
  return end - at;
}

/// The length of the number at the start of `text` as a JSON reader takes it: the longest run of
/// the form -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, whatever follows, so that "1e401e400"
/// begins with the number 1e401. 0 when a sign, point or exponent has no digit after it, which the
/// reader refuses as broken JSON before it reads any number.
std::size_t JsonNumberLength(std::string_view text) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - from;
  };
  const auto skip = [&](std::string_view chars) {
    const bool found = at < text.size() && chars.find(text[at]) != std::string_view::npos;
    at += found ? 1 : 0;
    return found;
  };
  skip("-");
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (digits() == 0) {
    return 0;
  }
  if (skip(".") && digits() == 0) return 0;
  if (skip("eE")) {
    skip("+-");
    if (digits() == 0) return 0;
  }
  return at;
}

/// Whether a number in JSON's form is beyond the largest double. One too near to 0 for a double
/// reads as 0, which harms nobody.
bool IsHuge(std::string_view number) {
  double value = 0;
  const char* end = number.data() + number.size();
  if (std::from_chars(number.data(), end, value).ec != std::errc::result_out_of_range) return false;
  // Out of range one way or the other: the power of ten of its first significant digit says which.
  long long power = 0;
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  if (e < number.size()) {
    std::string_view exponent = number.substr(e + 1);
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    const char* last = exponent.data() + exponent.size();
    if (std::from_chars(exponent.data(), last, power).ec != std::errc())
      return !exponent.starts_with('-');
    // No text is long enough for the place of its first digit to outweigh such a power, and the
    // sum below could overflow.
    constexpr long long kFar = 1LL << 62;
    if (power > kFar || power < -kFar) return power > 0;
  }
  const std::string_view mantissa = number.substr(0, e);
  // There is one, since a zero is never out of range.
  const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
  const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  return power + point - first - (first < point ? 1 : 0) > 0;
}

/// A key as a reader compares it, its escapes undone. One that cannot be undone makes the text no
/// JSON, which its reader refuses anyway.
std::string Unescaped(std::string_view key) {
  try {
    return nlohmann::json::parse(fmt::format("\"{}\"", key)).get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return std::string(key);
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The keys of `path` joined by dots, without places in lists.
std::string KeyPath(std::span<const JsonStep> path) {
  std::string key;
  for (const JsonStep& step : path) {
    if (step.key.empty()) continue;
    if (!key.empty()) key += '.';
    key += step.key;
  }
  return key;
}

/// What stood in the text, short enough for a message.
std::string Written(std::string_view text) {
  std::string written(text.substr(0, kLongestWritten));
  if (text.size() > kLongestWritten) written += "...";
  return written;
}

class Repairer {
 public:
  Repairer(std::string_view in, bool noteRepeats) : in(in), noteRepeats(noteRepeats) {
    out.text.reserve(in.size());
  }

  JsonText Run() {
    while (at < in.size()) {
      const char c = in[at];
      if (c == '"') {
        Quoted();
      } else if (c == '-' || IsDigit(c)) {
        Number();
      } else if (IsStructure(c)) {
        out.text += c;
        ++at;
        Structure(c);
      } else {
        // White space, a word such as true, or bytes that make the text no JSON.
        std::size_t end = at + 1;
        while (end < in.size() && !IsStructure(in[end]) && in[end] != '"' && in[end] != '-' &&
               !IsDigit(in[end]))
          ++end;
        Copy(end - at);
      }
    }
    return std::move(out);
  }

 private:
  /// One key of an object. Its texts are views of the text as it came, or of a copy kept in
  /// `owned` where a repair or an escape changes them, so that no key is copied for nothing.
  struct Key {
    std::string_view compared;  ///< As its reader compares it.
    std::string_view written;   ///< As it stands between its quotes once repaired.
    std::size_t end = 0;        ///< Just after its closing quote, in the text as it came.
  };

  struct Level {
    bool isObject = false;
    bool awaitsKey = false;
    std::string_view key;  ///< The last key read, as written; always empty in a list.
    std::size_t position = 0;
    std::vector<Key> keys;  ///< Every key of an object so far, when repeats are noted.

    JsonStep Step() const { return {.key = std::string(key), .position = position}; }
  };

  /// The innermost list or object, unless it is too deep to follow.
  Level* Current() {
    return open > 0 && static_cast<std::size_t>(depth) == open ? &levels[open - 1] : nullptr;
  }

  void Structure(char c) {
    Level* level = Current();
    if (c == '{' || c == '[') {
      out.depth = std::max(out.depth, ++depth);
      if (depth <= kMaxJsonDepth) Open(c == '{');
    } else if (c == '}' || c == ']') {
      if (level) Close(*level);
      depth = std::max(depth - 1, 0);
    } else if (c == ',' && level) {
      level->awaitsKey = level->isObject;
      if (!level->isObject) ++level->position;
    } else if (c == ':' && level) {
      level->awaitsKey = false;
    }
  }

  /// Opens a level, keeping the room of one opened before at the same depth.
  void Open(bool isObject) {
    if (open == levels.size()) levels.emplace_back();
    Level& level = levels[open++];
    level.isObject = isObject;
    level.awaitsKey = isObject;
    level.key = {};
    level.position = 0;
    level.keys.clear();
  }

  void Close(Level& level) {
    if (level.isObject && noteRepeats) NoteRepeats(level);
    --open;
  }

  /// Notes each key that the innermost object repeats, once however often it comes, with where
  /// the value after its last place begins, in the order of the text.
  void NoteRepeats(Level& level) {
    std::vector<Key>& keys = level.keys;
    if (keys.size() < 2) return;
    std::ranges::sort(keys, {}, [](const Key& key) { return std::pair(key.compared, key.end); });
    const std::size_t first = out.repeatedKeys.size();
    for (std::size_t i = 0; i < keys.size();) {
      std::size_t last = i;
      while (last + 1 < keys.size() && keys[last + 1].compared == keys[i].compared) ++last;
      if (last > i) {
        JsonRepeatedKey& repeat = out.repeatedKeys.emplace_back();
        repeat.offset = ValueAfter(keys[last].end);
        for (std::size_t above = 0; above + 1 < open; ++above)
          repeat.path.push_back(levels[above].Step());
        repeat.path.push_back({.key = std::string(keys[last].written)});
      }
      i = last + 1;
    }
    std::sort(
        out.repeatedKeys.begin() + static_cast<std::ptrdiff_t>(first), out.repeatedKeys.end(),
        [](const JsonRepeatedKey& a, const JsonRepeatedKey& b) { return a.offset < b.offset; });
  }

  /// Where the value begins after the key that ends at `end`, in the text as it came.
  std::size_t ValueAfter(std::size_t end) const {
    while (end < in.size() && (IsSpace(in[end]) || in[end] == ':')) ++end;
    return end;
  }

  /// Keeps a text that the text as it came does not hold, for as long as the repair runs.
  std::string_view Own(std::string text) { return owned.emplace_back(std::move(text)); }

  /// Copies the text in quotes that begins at `at`.
  void Quoted() {
    Level* level = Current();
    isKey = level && level->awaitsKey;
    const std::size_t firstRepair = out.repairs.size();
    out.text += '"';
    const std::size_t begin = out.text.size();
    const std::size_t start = ++at;
    while (at < in.size() && in[at] != '"') {
      if (in[at] == '\\') {
        Escape();
      } else if (const std::size_t length = PlainLength(in, at); length > 0) {
        Copy(length);
      } else if (const std::size_t character = CharacterLength(in, at); character > 0) {
        Copy(character);
      } else {
        Replace(kReplacement, 1, JsonRepair::Kind::NotUtf8);
      }
    }
    if (isKey) {
      const bool repaired = out.repairs.size() > firstRepair;
      const std::string_view written =
          repaired ? Own(out.text.substr(begin)) : in.substr(start, at - start);
      for (auto repair = out.repairs.begin() + firstRepair; repair != out.repairs.end(); ++repair)
        repair->path.push_back({.key = std::string(written)});
      level->key = written;
      if (noteRepeats) {
        const bool escaped = written.find('\\') != std::string_view::npos;
        level->keys.push_back({.compared = escaped ? Own(Unescaped(written)) : written,
                               .written = written,
                               .end = std::min(at + 1, in.size())});
      }
    }
    if (at < in.size()) out.text += in[at++];
  }

  void Escape() {
    if (const auto unit = EscapedUnit(in, at)) {
      const auto next = EscapedUnit(in, at + kEscapeLength);
      if (IsHighSurrogate(*unit) && next && IsLowSurrogate(*next)) {
        Copy(2 * kEscapeLength);
      } else if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
        Replace(kEscapedReplacement, kEscapeLength, JsonRepair::Kind::LoneSurrogate);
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

  /// Copies the number that begins at `at`, unless no double can hold it. Text that follows the
  /// number without a break is left to the reader to refuse.
  void Number() {
    const std::size_t length = JsonNumberLength(in.substr(at));
    if (length > 0 && IsHuge(in.substr(at, length))) {
      isKey = false;
      Replace("null", length, JsonRepair::Kind::HugeNumber);
    } else {
      Copy(std::max<std::size_t>(length, 1));
    }
  }

  /// Puts `replacement` in place of the next `length` bytes. A run of bad bytes, or of lone halves
  /// of pairs, is one repair.
  void Replace(std::string_view replacement, std::size_t length, JsonRepair::Kind kind) {
    if (at != runEnd || out.repairs.back().kind != kind) {
      JsonRepair& repair = out.repairs.emplace_back(JsonRepair{.kind = kind, .offset = at});
      repair.inKey = isKey;
      if (kind != JsonRepair::Kind::NotUtf8) repair.written = Written(in.substr(at, length));
      // A key's own step follows once the key has been read whole.
      const std::size_t steps = open - (isKey ? 1 : 0);
      for (std::size_t i = 0; i < steps; ++i) repair.path.push_back(levels[i].Step());
    }
    out.text.append(replacement);
    at += length;
    runEnd = at;
    out.shifts.emplace_back(out.text.size(), at);
  }

  std::string_view in;
  bool noteRepeats = false;
  std::size_t at = 0;
  std::size_t runEnd = std::string_view::npos;
  int depth = 0;
  std::vector<Level> levels;  ///< Those up to `open` stand open; the rest keep their room.
  std::size_t open = 0;
  std::deque<std::string> owned;  ///< Its texts stay where they are as it grows.
  bool isKey = false;             ///< Whether the text in quotes at hand is a key.
  JsonText out;
};

}  // namespace

bool IsUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

std::string PlaceName(const JsonRepair& repair, std::size_t depth) {
  const std::string key =
      KeyPath(std::span(repair.path).subspan(std::min(depth, repair.path.size())));
  if (key.empty()) return repair.kind == JsonRepair::Kind::HugeNumber ? "a value" : "a text";
  return (repair.inKey ? "the key \"" : "\"") + key + '"';
}

std::string Problem(const JsonRepair& repair, std::string_view document, std::size_t depth,
                    bool withOffset) {
  const std::string place = PlaceName(repair, depth);
  const std::string at = withOffset ? fmt::format(" at byte offset {}", repair.offset) : "";
  switch (repair.kind) {
    case JsonRepair::Kind::LoneSurrogate:
      return fmt::format(
          "{} holds {}{}, half of a surrogate pair without its other half; escape both halves of "
          "the pair, or write the character itself",
          place, repair.written, at);
    case JsonRepair::Kind::HugeNumber:
      return fmt::format(
          "{} holds {}{}, a number too large for a double; write one between -1.7e308 and 1.7e308",
          place, repair.written, at);
    case JsonRepair::Kind::NotUtf8:
      break;
  }
  return fmt::format("{} is not UTF-8{}; save {} as UTF-8", place, at, document);
}

std::string Problem(const JsonRepeatedKey& repeat, std::size_t depth) {
  return fmt::format(
      "\"{}\" is repeated, and only its last value, at byte offset {}, is read; write each key "
      "once",
      KeyPath(std::span(repeat.path).subspan(std::min(depth, repeat.path.size()))), repeat.offset);
}

std::size_t JsonText::OriginalOffset(std::size_t offset) const {
  const auto after = std::ranges::upper_bound(shifts, std::pair(offset, std::string_view::npos));
  if (after == shifts.begin()) return offset;
  const auto& [end, originalEnd] = *std::prev(after);
  return offset - end + originalEnd;
}

JsonText RepairJson(std::string_view text, bool noteRepeatedKeys) {
  return Repairer(text, noteRepeatedKeys).Run();
}

}  // namespace tolm
