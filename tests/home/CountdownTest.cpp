/*
 * Checks a countdown widget against a clock that the tests move by hand. The fixture builds the
 * widget with its labels, has it read the time from a field, and records its three events in order
 * as one string. Time and events add up within a test, so each expectation depends on the steps
 * before it.
 */
#include <cstdlib>
#include <ctime>

#include "catalogue/records/DisplayContent.h"
#include "home/legacy/CanvasCountdown.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using namespace std::chrono;
using enum CanvasCountdown::countdownStates;

class Countdown : public EngineTest {
 protected:
  Countdown() {
    // The sign in a POSIX TZ value is reversed, so -2 lies east of UTC. tzset() makes the C
    // library take the value up.
    setenv("TZ", "TEST-2", 1);  // Two hours ahead of UTC.
    tzset();
    Build([&](SceneObject& object) {
      auto& w = object.Add<CanvasCountdown>();
      w.CountdownObj = object.AddChild("numbers");
      for (Ref<Text>* text :
           {&w.CountdownDays, &w.CountdownHours, &w.CountdownMins, &w.CountdownSec,
            &w.CountdownLabel, &w.divider1, &w.divider2, &w.divider3, &w.divider4, &w.divider5,
            &w.dayLabel, &w.hourLabel, &w.minLabel, &w.secLabel}) {
        *text = object.AddChild("text").Add<Text>();
      }
      w.clock = [this] { return now; };
      w.OnCountdownStarted.Subscribe([this] { events += "started;"; });
      w.OnCountdownStartEnded.Subscribe([this] { events += "released;"; });
      w.OnCountdownEndEnded.Subscribe([this] { events += "expired;"; });
      widget = w;
    });
  }

  void Begin(std::string release, std::string expiry, bool destroyable = false) {
    widget->StartCountdown({.releaseDate = release, .expirationDate = expiry}, destroyable);
  }

  /// What a person reads after that much time.
  std::string After(milliseconds span) {
    now += span;
    RunFrames(2);
    std::string shown = widget->CountdownLabel->GetText();
    // Once the numbers are hidden, the label is all there is to read. While they show, an empty
    // label leaves a leading space in the result.
    if (!widget->CountdownObj->ActiveSelf()) return shown;
    for (const Ref<Text>& number : {widget->CountdownDays, widget->CountdownHours,
                                    widget->CountdownMins, widget->CountdownSec}) {
      shown += " " + number->GetText();
    }
    return shown;
  }

  // Local midnight on 1 January 2030, which is 22:00 UTC the day before. A release at 02:03:04
  // local time on 2 January is then 1 day, 2 hours, 3 minutes and 4 seconds away.
  CanvasCountdown::Moment now = sys_days(2030y / 1 / 1) - 2h;
  Ref<CanvasCountdown> widget;
  std::string events;
};

TEST_F(Countdown, RunsToTheReleaseAndOnToTheExpiry) {
  Begin("2030-01-02T02:03:04", "2030-05-05T02:03:04", true);
  widget->_countdownTextStart = "Out in";
  widget->_countdownTextEnd = "Ends in";
  widget->_countdownTextAfter = "Gone";
  EXPECT_EQ(After(0s), "Out in 01 02 03 04");
  // Half a second is left, shown as 00 because part seconds are dropped, and the release is not
  // announced yet. The next 500 ms reach it exactly.
  EXPECT_EQ(After(26h + 3min + 3500ms), "Out in 00 00 00 00");
  EXPECT_EQ(events, "started;");
  // From 2 January to 2 May 2030 is 31 + 28 + 31 + 30 = 120 days, and three more lead to 5 May.
  EXPECT_EQ(After(500ms), "Ends in 123 00 00 00");
  // Without the end countdown nothing is shown until the expiry, but the expiry is still reached
  // and announced.
  widget->_useCountdownEnd = false;
  EXPECT_EQ(After(0s), "");
  EXPECT_EQ(After(days(123) + 1s), "Gone");
  EXPECT_EQ(widget->State(), ENDHIT);
  EXPECT_EQ(events, "started;released;expired;");
}

TEST_F(Countdown, AReleasedFilmCountsToItsExpiryHoweverFarOff) {
  Begin("2020-01-01", "9999-12-31");
  // Counted in 64-bit nanoseconds, which reach about 292 years, this span would overflow. The days
  // are not cut to two digits either.
  EXPECT_EQ(After(0s), " 2910981 00 00 00");
  EXPECT_EQ(events, "released;");
}

TEST_F(Countdown, DatesThatDoNotParseEndTheWidget) {
  // The first is no date at all, and the second has the right form but names a day that February
  // lacks.
  Begin("soon", "2030-02-30");
  EXPECT_EQ(After(0s), "");
  EXPECT_EQ(widget->State(), COUNTDOWNOVER);
  EXPECT_FALSE(widget->IsCounting());

  Begin("", "", true);
  RunFrames();
  // A destroyable widget is destroyed when it is over, which empties the Ref. Each of the two
  // starts announced a release.
  EXPECT_FALSE(widget);
  EXPECT_EQ(events, "released;released;");
}

TEST_F(Countdown, TakesTheFilmsColourOrWhiteForOneThatDoesNotParse) {
  const Color red{1, 0, 0, 1};
  const std::pair<std::string, Color> cases[] = {
      {"#FF0000", red},   {"", red},     {"#0f00", {0, 1, 0, 0}}, {"Red", red},
      {"#12345", kWhite}, {"#", kWhite}, {"#gggggg", kWhite},     {"sunset", kWhite},
  };
  for (const auto& [text, color] : cases) {
    widget->StartCountdown({.timerColor = text}, false);
    for (const Text* label : widget->Owner().GetAllInChildren<Text>()) {
      EXPECT_EQ(label->color, color) << text;
    }
  }
}

}  // namespace
}  // namespace tolm
