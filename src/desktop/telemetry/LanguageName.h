#pragma once

#include <string>

namespace tolm {

/// The English name of the language with this ISO 639 code ("ja" gives "Japanese", "fil"
/// "Filipino"), or "Unknown" when the code names no language.
std::string EnglishLanguageName(const std::string& code);

}  // namespace tolm
