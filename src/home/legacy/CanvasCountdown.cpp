#include "home/legacy/CanvasCountdown.h"

#include "catalogue/legacy/records/Dates.h"
#include "catalogue/records/DisplayContent.h"
#include "home/legacy/HtmlColor.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

using enum CanvasCountdown::countdownStates;

constexpr const char* TIME_FORMAT = "{:02}";

std::optional<CanvasCountdown::Moment> ParseMoment(const std::string& text) {
  const auto time = ParseDateTime(text);
  if (!time) return std::nullopt;
  return CanvasCountdown::Moment(std::chrono::seconds(*time));
}

}  // namespace

CanvasCountdown::Moment CanvasCountdown::SystemTime() {
  return std::chrono::floor<Moment::duration>(std::chrono::system_clock::now());
}

void CanvasCountdown::StartCountdown(const DisplayContent& data, bool isDestroyable) {
  state = NOSTATE;
  useCountdownStart = useCountdownEnd = true;
  id = data.id;
  availableDateStart = ParseMoment(data.releaseDate);
  availableDateEnd = ParseMoment(data.expirationDate);
  countdownActive = true;
  countdownTextStart = countdownTextEnd = countdownTextAfter = "";
  if (!data.timerColor.empty()) counterColor = ParseHtmlColor(data.timerColor).value_or(kWhite);
  destroyable = isDestroyable;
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
  if (value == state) return;
  if (value == COUNTINGDOWNTOSTART) OnCountdownStarted.Raise();
  if (value == COUNTINGDOWNTOEND || value == COUNTDOWNOVER) OnCountdownStartEnded.Raise();
  if (value == ENDHIT) OnCountdownEndEnded.Raise();
  state = value;
}

void CanvasCountdown::OnFrame() {
  if (!countdownActive) return;
  Log::Info(fmt::format("available date valid {}", BoolText(availableDateStart.has_value())));

  const Moment now = clock();
  if (const auto start = availableDateStart; start && now < *start) {
    SetState(COUNTINGDOWNTOSTART);
    ShowRemaining(useCountdownStart, *start - now, countdownTextStart);
  } else if (const auto end = availableDateEnd; end && now < *end) {
    SetState(COUNTINGDOWNTOEND);
    ShowRemaining(useCountdownEnd, *end - now, countdownTextEnd);
  } else if (end) {
    if (state == ENDHIT) return;
    SetState(ENDHIT);
    CountdownLabel->SetText(countdownTextAfter);
    CountdownObj->SetActive(false);
  } else {
    SetState(COUNTDOWNOVER);
    if (destroyable) {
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

  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss rest(span - days);
  CountdownDays->SetText(fmt::format(TIME_FORMAT, days.count()));
  CountdownHours->SetText(fmt::format(TIME_FORMAT, rest.hours().count()));
  CountdownMins->SetText(fmt::format(TIME_FORMAT, rest.minutes().count()));
  CountdownSec->SetText(fmt::format(TIME_FORMAT, rest.seconds().count()));
}

}  // namespace tolm
