#pragma once

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

/// The "yyyy-MM-dd" that is all of the text before its first 'T'.
std::optional<std::chrono::year_month_day> ParseDatePart(std::string_view text);

/// Midnight at the start of that day, in local time.
std::time_t StartOfDay(std::chrono::year_month_day day);

/// An ISO 8601 date, or date and time. It is local time unless it ends in 'Z' or an offset.
std::optional<std::time_t> ParseDateTime(const std::string& text);

/// Local date and time, for the log.
std::string LocalTimeText(std::time_t time = std::time(nullptr));

/// Parses each date once in a run. Main thread only.
class DateCollection {
 public:
  static constexpr std::chrono::year_month_day kMinimum = std::chrono::year(1) / 1 / 1;

  /// As `ParseDatePart`, with `kMinimum` for a text that is no date.
  static std::chrono::year_month_day get(const std::string& dateString);

 private:
  static inline std::map<std::string, std::chrono::year_month_day> dateCollection;
};

}  // namespace tolm
