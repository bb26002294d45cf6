#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers. All text is UTF-8, and nothing here depends on the locale.

namespace tolm {

/// Every field between separators, empty ones too: "a;;b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Without the white space at the start.
std::string_view TrimStart(std::string_view text);

/// Unicode's lower case, letter by letter.
std::string ToLower(std::string_view text);

/// The first `maxLength` characters, or the whole of a shorter text.
std::string Truncate(std::string_view text, std::size_t maxLength);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text with U+FFFD in place of every byte that is not valid UTF-8.
std::string ToValidUtf8(std::string_view text);

/// Invalid bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// Half a surrogate pair becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// A decimal number with an optional sign and white space around it; empty for anything else.
std::optional<int> ParseInt(std::string_view text);
/// The same; "nan" and "inf" are refused too, since they would poison whatever they reach.
std::optional<float> ParseFloat(std::string_view text);

/// "True" or "False", as logs and analytics spell them.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace tolm
