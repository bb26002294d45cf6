/*
 * Makes random GUIDs and recognises written ones, both from the one pattern kGrouped.
 */
#include "platform/engine/core/Guid.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

/// Version 4; 'y' is the digit that holds the variant.
constexpr std::string_view kGrouped = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

bool IsHexDigit(unsigned char letter) { return std::isxdigit(letter) != 0; }

}  // namespace

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device random;
  std::string guid(kGrouped);
  for (char& letter : guid) {
    if (letter == 'x') letter = kDigits[random() % 16];
    // The variant digit is 8, 9, a or b, that is 8 plus 0 to 3. The '4' and the hyphens stay as
    // they are.
    if (letter == 'y') letter = kDigits[8 + random() % 4];
  }
  return guid;
}

bool IsGuid(std::string_view text) {
  text = Trim(text);
  if ((text.starts_with('{') && text.ends_with('}')) ||
      (text.starts_with('(') && text.ends_with(')'))) {
    // The two ends are different characters, so the text has at least two and the length cannot
    // wrap.
    text = text.substr(1, text.size() - 2);
  }
  if (text.size() == 32) return std::ranges::all_of(text, IsHexDigit);
  // Any hexadecimal digit may stand for 'x', '4' or 'y', so every version passes. Texts of another
  // length are unequal.
  return std::ranges::equal(text, kGrouped, [](char letter, char pattern) {
    return pattern == '-' ? letter == '-' : IsHexDigit(letter);
  });
}

}  // namespace tolm
