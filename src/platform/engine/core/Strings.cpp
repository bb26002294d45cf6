/*
 * Cuts, trims and parses text and converts it between UTF-8, code points and UTF-16. Work on
 * characters goes through DecodeUtf8 and EncodeUtf8, which put U+FFFD in place of what is invalid.
 * Splitting, trimming and replacing work on the bytes as they are. The trimming functions return
 * views into the caller's text, which must outlive them.
 */
#include "platform/engine/core/Strings.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>

namespace tolm {
namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12px", is refused, and so is a number too large for its type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  while (true) {
    const std::size_t end = text.find(separator);
    // Without a further separator `end` is npos and substr takes the rest, so "a;" gives "a" and
    // "".
    fields.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::string_view TrimStart(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view Trim(std::string_view text) {
  text = TrimStart(text);
  // For blank text find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string ToLower(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = utf8proc_tolower(static_cast<utf8proc_int32_t>(letter));
  return EncodeUtf8(letters);
}

std::string Truncate(std::string_view text, std::size_t maxLength) {
  // Counting code points rather than bytes keeps a multi-byte sequence from being cut in two.
  return EncodeUtf8(DecodeUtf8(text).substr(0, maxLength));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 without end, so it leaves the text unchanged. Inserted text
  // is not searched again.
  while (!from.empty()) {
    const std::size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string ToValidUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : U'\uFFFD');
    // After an error just one byte is skipped, so valid text right behind it still decodes and the
    // loop moves on.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  text.reserve(codePoints.size());
  for (const char32_t letter : codePoints) {
    const auto codePoint = static_cast<utf8proc_int32_t>(letter);
    utf8proc_uint8_t bytes[4];
    const auto length =
        utf8proc_encode_char(utf8proc_codepoint_valid(codePoint) ? codePoint : 0xFFFD, bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
  }
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    if (codePoint < 0x10000) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and its lower ten,
      // 0x200, give 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string codePoints;
  for (const char16_t unit : units) {
    // A low unit joins only a high one directly before it: 0xD83D and 0xDE00 become U+1F600. An
    // unpaired unit stays as it is until EncodeUtf8 replaces it.
    const bool endsPair =
        (unit & 0xFC00) == 0xDC00 && !codePoints.empty() && (codePoints.back() & ~0x3FFU) == 0xD800;
    if (endsPair) {
      codePoints.back() = 0x10000 + ((codePoints.back() & 0x3FF) << 10) + (unit & 0x3FF);
    } else {
      codePoints += unit;
    }
  }
  return EncodeUtf8(codePoints);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace tolm
