#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/ui/text/Text.h"

namespace tolm {

struct DisplayContent;

/// Counts down to a film's release, and then to its expiry.
class CanvasCountdown : public Component {
 public:
  enum class countdownStates {
    NOSTATE,
    COUNTINGDOWNTOSTART,
    COUNTINGDOWNTOEND,
    ENDHIT,
    COUNTDOWNOVER,  ///< Released, and it never expires.
  };
  /// Coarser than the system clock's own, which cannot hold a date such as the year 9999.
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

  /// Each number has at least two digits.
  static constexpr const char* TIME_FORMAT = "{:02}";

  Ref<SceneObject> CountdownObj;  ///< Holds the numbers.
  Ref<Text> CountdownDays, CountdownHours, CountdownMins, CountdownSec, CountdownLabel;
  Ref<Text> divider1, divider2, divider3, divider4, divider5;
  Ref<Text> dayLabel, hourLabel, minLabel, secLabel;
  std::function<Moment()> clock = SystemTime;

  // `StartCountdown` resets these, so set them after it.
  bool _useCountdownStart = false;
  bool _useCountdownEnd = false;
  std::string _countdownTextStart, _countdownTextEnd, _countdownTextAfter;

  using CountdownStateChange = Event<>;

  CountdownStateChange OnCountdownStarted;
  CountdownStateChange OnCountdownStartEnded;  ///< The film is out.
  CountdownStateChange OnCountdownEndEnded;    ///< The film has expired.

  /// A destroyable widget removes its object when there is no date to wait for.
  void StartCountdown(const DisplayContent& data, bool destroyable);
  void EndCountdown();
  bool IsCounting() const { return countdownActive; }
  void setTimerColor(Color color) const;

  countdownStates State() const { return state; }
  /// A change raises the event of the new state before it is stored.
  void SetState(countdownStates value);

 private:
  static Moment SystemTime();

  void OnFrame() override;
  void ShowRemaining(bool shown, std::chrono::milliseconds span, const std::string& caption) const;

  bool countdownActive = false;
  bool _destroyable = false;
  int _id = 0;
  /// The record's texts, read anew each frame as local times.
  std::string _availableDateStart;
  std::string _availableDateEnd;
  std::string _counterColor;  ///< As the film gives it.
  Color counterColor = kClear;
  countdownStates state = countdownStates::NOSTATE;
};

}  // namespace tolm
