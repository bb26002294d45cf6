/*
 * Replaces emoji in a text by sprite tags for the rich text, and turns such tags back into emoji.
 * `Convert` runs the patterns from longest to shortest; each match becomes a key of hexadecimal
 * code points, which is looked up in the sheets read from the table. Matches without a sheet stay
 * in the text for the shorter patterns. The first frame must have loaded patterns and sheets
 * before anything is converted.
 */
#include "home/emoji/EmojiManager.h"

#include <algorithm>
#include <regex>
#include <set>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/ui/text/RichText.h"

namespace tolm {
namespace {

constexpr char16_t kAsEmoji = 0xFE0F;
constexpr char16_t kApostrophe = 0x2019;

std::string SpriteTag(const std::string& sheet, const std::string& key) {
  return fmt::format("<sprite=\"{}\" name=\"{}\">", sheet, key);
}

/// Each line of the table is a sheet's name followed by its keys.
std::vector<EmojiManager::SetToSheet> ReadSheets() {
  const auto table = ReadFile(Paths::Assets() / "emoji-sheets.txt");
  if (!table) Log::Warning("emoji-sheets.txt cannot be read; install Tolm again");
  std::vector<EmojiManager::SetToSheet> sheets;
  for (const std::string& line : Split(Trim(table.value_or("")), '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    sheets.push_back({{words.begin() + 1, words.end()}, words.front()});
  }
  return sheets;
}

}  // namespace

void EmojiManager::OnCreate() { BecomeSingleton(instance, *this); }

void EmojiManager::OnFirstFrame() {
  myPatterns.clear();
  // Lengths in UTF-16 units, longest first, or a sequence would be broken into its parts. The flag
  // of England has seven code points of two units each, 14 in all; a country's flag of two letters
  // has 4.
  for (const int units : {14, 4, 2, 1})
    myPatterns.push_back(DuplicateString(R"([\u0080-\uFFFF])", units));
  sheets = ReadSheets();
  RichText::SetSpriteLookup([this](std::string_view tag) { return EmojiOfTag(tag); });
}

// The look-up holds `this` and must not outlive it. An instance that is not the singleton leaves
// the look-up alone.
void EmojiManager::OnDestroy() {
  if (instance.Get() == this) RichText::SetSpriteLookup({});
}

std::string EmojiManager::Convert(std::string text) {
  const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
  if (!instance || isAscii) return text;
  for (const std::string& pattern : instance->myPatterns)
    text = instance->RegexReplace(pattern, text);
  return text;
}

std::string EmojiManager::RegexReplace(const std::string& regexPattern,
                                       const std::string& input) const {
  // The library has no matcher for char16_t, so each unit travels in a wide character.
  const std::u16string units = ToAllChar(input);
  const std::wstring wide(units.begin(), units.end());
  const std::wregex pattern(std::wstring(regexPattern.begin(), regexPattern.end()));

  // Replacements go into a copy while the search runs over the unchanged input, so positions stay
  // valid.
  std::string result = input;
  std::set<std::u16string> seen;
  for (std::wsregex_iterator found(wide.begin(), wide.end(), pattern), end; found != end; ++found) {
    const std::u16string match = units.substr(found->position(), found->length());
    // `ReplaceAll` deals with all occurrences at once, so a repeated match is skipped. A match
    // with the curly apostrophe stays text.
    if (match.find(kApostrophe) != std::u16string::npos || !seen.insert(match).second) continue;
    if (const auto tag = ConvertMultipleMatch(match))
      result = ReplaceAll(result, FromUtf16(match), *tag);
  }
  return result;
}

std::optional<std::string> EmojiManager::ConvertMultipleMatch(std::u16string_view match) const {
  const auto key = GetAstralCodePoint(match);
  const auto sheet = key ? ToSheetNum(*key) : std::nullopt;
  if (!sheet) return std::nullopt;
  return SpriteTag(*sheet, *key);
}

std::optional<std::string> EmojiManager::GetAstralCodePoint(std::u16string_view units) {
  if (units.find(kAsEmoji) != std::u16string_view::npos) {
    // Only one unit and its selector make a key here: the red heart gives "2764-fe0f".
    if (units.size() != 2) return std::nullopt;
    return fmt::format("{:04x}-fe0f", static_cast<int>(units[0]));
  }
  if (units.size() == 1) return fmt::format("{:04x}", static_cast<int>(units[0]));

  const std::u32string codePoints = DecodeUtf8(FromUtf16(units));
  // Passes only if each code point took two units. U+1F600 is one code point in two units and
  // gives "1f600"; two accented letters are two in two and are refused.
  if (codePoints.size() * 2 != units.size()) return std::nullopt;
  std::string key;
  for (const char32_t codePoint : codePoints) {
    key += fmt::format("{}{:x}", key.empty() ? "" : "-", static_cast<int>(codePoint));
  }
  return key;
}

std::optional<std::string> EmojiManager::ToSheetNum(const std::string& key) const {
  for (const SetToSheet& sheet : sheets) {
    if (sheet.HashSet.contains(key)) return sheet.SheetName;
  }
  return std::nullopt;
}

std::optional<std::string> EmojiManager::EmojiOfTag(std::string_view tag) const {
  const std::vector<std::string> quoted = Split(tag, '"');
  // A tag splits at its quotes into five pieces, with the sheet at 1 and the key at 3. The key
  // must belong to that very sheet, so the numbers parsed below come from keys of the table.
  if (quoted.size() != 5 || ToSheetNum(quoted[3]) != quoted[1]) return std::nullopt;
  std::u32string emoji;
  for (const std::string& number : Split(quoted[3], '-')) {
    emoji += static_cast<char32_t>(std::stoi(number, nullptr, 16));
  }
  // On its own, a symbol such as the heart would be drawn as a letter.
  if (emoji.size() == 1 && emoji[0] <= 0xFFFF) emoji += kAsEmoji;
  return EncodeUtf8(emoji);
}

std::string EmojiManager::DuplicateString(const std::string& value, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += value;
  return repeated;
}

std::u16string EmojiManager::ToAllChar(const std::string& s) { return ToUtf16(s); }

}  // namespace tolm
