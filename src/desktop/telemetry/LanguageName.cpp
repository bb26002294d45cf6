#include "desktop/telemetry/LanguageName.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <array>

namespace tolm {

std::string EnglishLanguageName(const std::string& code) {
  constexpr const char* kUnknown = "Unknown";
  if (code.empty()) return kUnknown;
  UErrorCode status = U_ZERO_ERROR;
  std::array<UChar, 128> name{};
  const int32_t length =
      uloc_getDisplayLanguage(code.c_str(), "en", name.data(), name.size(), &status);
  // For a code that it has no name for, ICU gives the code back with this warning.
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return kUnknown;

  std::array<char, 4 * name.size()> text{};
  int32_t textLength = 0;
  u_strToUTF8(text.data(), text.size(), &textLength, name.data(), length, &status);
  return U_FAILURE(status) ? kUnknown : std::string(text.data(), textLength);
}

}  // namespace tolm
