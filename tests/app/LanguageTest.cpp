#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"
#include "desktop/telemetry/LanguageName.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

// Analytics reports the name of the locale's language, whichever it is, not only of those that
// the app has texts in.
TEST(SystemLanguage, IsTheLocalesWholeLanguageByItsEnglishName) {
  const TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  struct Case {
    const char* locale;
    const char* code;
    const char* name;
  };
  for (const Case& test :
       {Case{"ja_JP.UTF-8", "ja", "Japanese"}, Case{"pt_BR.UTF-8", "pt", "Portuguese"},
        Case{"ru_RU", "ru", "Russian"}, Case{"fil_PH.UTF-8", "fil", "Filipino"},
        Case{"de_DE@euro", "de", "German"}, Case{"zh_TW.UTF-8", "zh", "Chinese"},
        Case{"C.UTF-8", "en", "English"}}) {
    setenv("LANG", test.locale, 1);
    const char* const arguments[] = {"tolm"};
    const std::optional<Options> options = Options::Parse(1, arguments);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->language, test.code) << test.locale;
    EXPECT_EQ(EnglishLanguageName(options->language), test.name) << test.locale;
  }
  EXPECT_EQ(EnglishLanguageName("qaa"), "Unknown");
  EXPECT_EQ(EnglishLanguageName(""), "Unknown");
}

}  // namespace
}  // namespace tolm
