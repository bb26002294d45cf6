/*
 * Exercises the static analytics settings and logger through the EngineTest fixture, whose log the
 * logger test reads back. The settings are reached through static calls alone, so a value set in a
 * test is what the later calls in it see. One table drives the translation of a level into the
 * scales of Mixpanel, Google Analytics and the engine.
 */
#include "analytics/settings/CreskLogger.h"
#include "analytics/settings/CreskSettings.h"
#include "analytics/settings/GoogleAnalyticsSettings.h"
#include "analytics/settings/MixpanelSettings.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using Settings = EngineTest;

TEST_F(Settings, WithoutSettingsTheDefaultsHold) {
  EXPECT_EQ(CreskSettings::NullableInstance(), nullptr);
  EXPECT_FALSE(CreskSettings::DisableAll());
  EXPECT_EQ(CreskSettings::FrameRateWindowInSeconds(), 120);
  EXPECT_EQ(CreskSettings::AppId(), "Not Set");
  EXPECT_EQ(CreskSettings::FlushInterval(), 60);
  EXPECT_EQ(CreskSettings::LogLevel(), CreskLogLevel::WARNING);
  EXPECT_FALSE(MixpanelSettings().isValid());
  // A value set while there is no instance is still kept and read back, and setting it creates no
  // instance.
  CreskSettings::SetAppId("tolm");
  EXPECT_EQ(CreskSettings::NullableInstance(), nullptr);
  EXPECT_EQ(CreskSettings::AppId(), "tolm");
}

TEST_F(Settings, OnlyAChangeIsAnnounced) {
  int changes = 0;
  std::vector<std::string> symbols;
  CreskSettings::onChangeCallback = [&] { ++changes; };
  CreskSettings::scriptingDefineChangeCallback = [&](const std::string& symbol) {
    symbols.push_back(symbol);
  };
  // The first two calls set values that already hold, so they count nothing. The next two differ
  // from the defaults and bring the count to 2.
  CreskSettings::SetDisableAll(false);
  CreskSettings::SetAppId("Not Set");
  CreskSettings::SetDisableAll(true);
  CreskSettings::SetAppId("tolm");
  // Neither of these calls adds to the count, and together they announce a single symbol.
  CreskSettings::SetAuthenticateWithCore(false);
  CreskSettings::SetAuthenticateWithCore(true);

  EXPECT_EQ(changes, 2);
  EXPECT_THAT(symbols, ElementsAre("KAVRIN_CORE"));
}

TEST_F(Settings, EachLevelHasItsCounterpartInEveryService) {
  using Mix = Mixpanel::LogLevel;
  using GA = GoogleAnalyticsV4::DebugMode;
  struct Case {
    int level;
    Mix mixpanel;
    GA googleAnalytics;
    LogKind engine;
  };
  for (const Case& c : {Case{0, Mix::LL_ERROR, GA::ERROR, LogKind::Error},
                        Case{1, Mix::LL_WARNING, GA::WARNING, LogKind::Warning},
                        Case{2, Mix::LL_INFO, GA::INFO, LogKind::Log},
                        Case{3, Mix::LL_DEBUG, GA::VERBOSE, LogKind::Log},
                        Case{4, Mix::LL_TRACE, GA::VERBOSE, LogKind::Log},
                        Case{7, Mix::LL_WARNING, GA::WARNING, LogKind::Warning}}) {
    // The cast lets 7 through, which lies past the table's run of 0 to 4, and each translation
    // falls back to its warning level for it.
    const auto level = static_cast<CreskLogLevel>(c.level);
    EXPECT_EQ(MixpanelSettings::getLogLevel(level), c.mixpanel) << c.level;
    EXPECT_EQ(GoogleAnalyticsSettings::getLogLevel(level), c.googleAnalytics) << c.level;
    EXPECT_EQ(CreskLogger::TranslateLogLevel(level), c.engine) << c.level;
  }
}

TEST_F(Settings, TheLoggerTagsItsLinesAndKeepsToItsLevel) {
  CreskLogger::SetLogLevel(CreskLogLevel::ERROR);
  CreskLogger::Log("one");
  CreskLogger::LogWarning("two");
  CreskLogger::LogError("three");
  CreskLogger::SetLogLevel(CreskLogLevel::WARNING);
  CreskLogger::Log("four");
  CreskLogger::LogWarning("five");
  CreskLogger::SetLogLevel(CreskLogLevel::INFO);
  CreskLogger::Log("six");
  CreskLogger::SetLogLevel(CreskLogLevel::ERROR);
  CreskLogger::LogException(std::runtime_error("seven"));

  // Dropped are "one", "two" and "four", each below the level set at the time. A plain Log line
  // carries the tag DEBUG, and the exception passes even at ERROR.
  EXPECT_THAT(log.Lines(), ElementsAre("Cresk[ERROR]:three", "Cresk[WARNING]:five",
                                       "Cresk[DEBUG]:six", testing::EndsWith("seven")));
}

}  // namespace
}  // namespace tolm
