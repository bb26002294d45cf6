#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "desktop/telemetry/LanguageName.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

// Analytics reports the name of the locale's language, whichever it is, not only of those that
// the app has texts in, and whichever language the texts were asked for in.
TEST(SystemLanguage, IsTheLocalesWholeLanguageByItsEnglishName) {
  const TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  struct Case {
    const char* locale;
    const char* language;  ///< Given as --language, or none.
    const char* code;
    const char* name;
  };
  for (const Case& test : {
           Case{"ja_JP.UTF-8", nullptr, "ja", "Japanese"},
           Case{"pt_BR.UTF-8", nullptr, "pt", "Portuguese"},
           Case{"ru_RU", nullptr, "ru", "Russian"},
           Case{"fil_PH.UTF-8", nullptr, "fil", "Filipino"},
           Case{"de_DE@euro", nullptr, "de", "German"},
           Case{"zh_TW.UTF-8", nullptr, "zh", "Chinese"},
           Case{"ja_JP.UTF-8", "fr", "fr", "Japanese"},
           Case{"en_GB.UTF-8", "zh", "zh", "English"},
           // English texts, for a system that names no language.
           Case{"C.UTF-8", nullptr, "en", "Unknown"},
           Case{"POSIX", "de", "de", "Unknown"},
       }) {
    setenv("LANG", test.locale, 1);
    std::vector<const char*> arguments{"tolm"};
    if (test.language) arguments.insert(arguments.end(), {"--language", test.language});
    const std::optional<Options> options =
        Options::Parse(static_cast<int>(arguments.size()), arguments.data());
    ASSERT_TRUE(options);
    const std::string given = test.language ? test.language : "none";
    EXPECT_EQ(options->language, test.code) << test.locale << ", --language " << given;
    EXPECT_EQ(options->systemLanguage, test.name) << test.locale << ", --language " << given;
  }
  EXPECT_EQ(EnglishLanguageName("qaa"), "Unknown");
  EXPECT_EQ(EnglishLanguageName(""), "Unknown");
}

}  // namespace
}  // namespace tolm
