/*
 * Compares the clock with a film's two dates in each frame, moves a small state machine to match
 * and shows the time left. `StartCountdown` loads the dates and resets the state, `SetState`
 * raises the events, and `ShowRemaining` writes the numbers. An unreadable date counts as absent.
 * With no expiry and no release still ahead, the widget destroys its object or stops counting.
 */
#include "home/legacy/CanvasCountdown.h"

#include <optional>

#include "catalogue/legacy/records/Dates.h"
#include "catalogue/records/DisplayContent.h"
#include "home/legacy/HtmlColor.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

using enum CanvasCountdown::countdownStates;

std::optional<CanvasCountdown::Moment> ParseMoment(const std::string& text) {
  const auto time = ParseDateTime(text);
  if (!time) return std::nullopt;
  return CanvasCountdown::Moment(std::chrono::seconds(*time));
}

}  // namespace

CanvasCountdown::Moment CanvasCountdown::SystemTime() {
  // The system clock may tick finer than a millisecond, and such a time converts to `Moment` only
  // by explicit rounding.
  return std::chrono::floor<Moment::duration>(std::chrono::system_clock::now());
}

void CanvasCountdown::StartCountdown(const DisplayContent& data, bool destroyable) {
  // Forgetting the last film's state lets the next frame raise the event for this one, even if
  // both are in the same phase.
  state = NOSTATE;
  _useCountdownStart = _useCountdownEnd = true;
  _id = data.id;
  _availableDateStart = data.releaseDate;
  _availableDateEnd = data.expirationDate;
  countdownActive = true;
  _countdownTextStart = _countdownTextEnd = _countdownTextAfter = "";
  _counterColor = data.timerColor;
  // An empty text leaves `counterColor` as it was, while one that cannot be parsed gives white.
  if (!_counterColor.empty()) counterColor = ParseHtmlColor(_counterColor).value_or(kWhite);
  _destroyable = destroyable;
  setTimerColor(counterColor);
  CountdownObj->SetActive(true);
}

void CanvasCountdown::EndCountdown() {
  countdownActive = false;
  if (CountdownObj) ShowRemaining(false, {}, "");
}

void CanvasCountdown::setTimerColor(Color color) const {
  for (const Ref<Text>& text :
       {CountdownDays, CountdownHours, CountdownMins, CountdownSec, CountdownLabel, divider1,
        divider2, divider3, divider4, divider5, dayLabel, hourLabel, minLabel, secLabel}) {
    text->color = color;
  }
}

void CanvasCountdown::SetState(countdownStates value) {
  // `OnFrame` passes the current state again and again, so this test keeps the events to one per
  // change.
  if (value == state) return;
  if (value == COUNTINGDOWNTOSTART) OnCountdownStarted.Raise();
  if (value == COUNTINGDOWNTOEND || value == COUNTDOWNOVER) OnCountdownStartEnded.Raise();
  if (value == ENDHIT) OnCountdownEndEnded.Raise();
  state = value;
}

void CanvasCountdown::OnFrame() {
  if (!countdownActive) return;
  // Read each frame, so that a change of the time zone moves the dates with it.
  const std::optional<Moment> start = ParseMoment(_availableDateStart);
  const std::optional<Moment> end = ParseMoment(_availableDateEnd);
  Log::Info(fmt::format("available date valid {}", BoolText(start.has_value())));

  const Moment now = clock();
  // The release is tested first, so the expiry does not matter until it has passed. With a release
  // on day 10 and an expiry on day 20, day 5 counts to the release, day 15 to the expiry, and day
  // 25 hits the end.
  if (start && now < *start) {
    SetState(COUNTINGDOWNTOSTART);
    ShowRemaining(_useCountdownStart, *start - now, _countdownTextStart);
  } else if (end && now < *end) {
    SetState(COUNTINGDOWNTOEND);
    ShowRemaining(_useCountdownEnd, *end - now, _countdownTextEnd);
  } else if (end && now > *end) {
    // `countdownActive` stays true after the end, so later frames come here and must not repeat
    // the work.
    if (state == ENDHIT) return;
    SetState(ENDHIT);
    CountdownLabel->SetText(_countdownTextAfter);
    CountdownObj->SetActive(false);
  } else {
    SetState(COUNTDOWNOVER);
    if (_destroyable) {
      Owner().Destroy();
    } else {
      EndCountdown();
    }
  }
}

void CanvasCountdown::ShowRemaining(bool shown, std::chrono::milliseconds span,
                                    const std::string& caption) const {
  CountdownObj->SetActive(shown);
  CountdownLabel->SetText(shown ? caption : "");
  if (!shown) return;

  // The days have no upper limit and the rest stays below 24 hours: 93784 seconds show as 01, 02,
  // 03 and 04.
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss rest(span - days);
  CountdownDays->SetText(fmt::format(TIME_FORMAT, days.count()));
  CountdownHours->SetText(fmt::format(TIME_FORMAT, rest.hours().count()));
  CountdownMins->SetText(fmt::format(TIME_FORMAT, rest.minutes().count()));
  CountdownSec->SetText(fmt::format(TIME_FORMAT, rest.seconds().count()));
}

}  // namespace tolm
