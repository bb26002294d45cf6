#include "catalogue/legacy/records/Dates.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

std::tm Fields(std::chrono::year_month_day day) {
  return {.tm_mday = static_cast<int>(unsigned(day.day())),
          .tm_mon = static_cast<int>(unsigned(day.month())) - 1,
          .tm_year = int(day.year()) - 1900,
          .tm_isdst = -1};
}

/// Moves `rest` past what fits the format; false, leaving it, when nothing does.
bool Take(const char*& rest, const char* format, std::tm& time) {
  const char* after = strptime(rest, format, &time);
  if (after) rest = after;
  return after != nullptr;
}

}  // namespace

std::optional<std::chrono::year_month_day> ParseDatePart(std::string_view text) {
  const std::string_view date = text.substr(0, text.find('T'));
  const auto fits = [](unsigned char c, char shape) {
    return shape == '-' ? c == '-' : std::isdigit(c) != 0;
  };
  if (!std::ranges::equal(date, std::string_view("yyyy-MM-dd"), fits)) return std::nullopt;
  const auto number = [&](int from, int length) { return *ParseInt(date.substr(from, length)); };
  const auto day = std::chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
  return day.ok() ? std::optional(day) : std::nullopt;
}

std::time_t StartOfDay(std::chrono::year_month_day day) {
  std::tm time = Fields(day);
  return std::mktime(&time);
}

std::optional<std::time_t> ParseDateTime(const std::string& text) {
  constexpr std::size_t kDateLength = 10;
  const auto day = ParseDatePart(text.substr(0, kDateLength));
  if (!day) return std::nullopt;
  if (text.size() == kDateLength) return StartOfDay(*day);

  std::tm time = Fields(*day);
  const char* rest = text.c_str() + kDateLength;
  if (!Take(rest, *rest == 'T' ? "T%H:%M" : " %H:%M", time)) return std::nullopt;
  if (Take(rest, ":%S", time) && *rest == '.') {
    do {
      ++rest;
    } while (std::isdigit(static_cast<unsigned char>(*rest)));
  }
  if (*rest == '\0') return std::mktime(&time);
  if (!Take(rest, "%z", time) || *rest != '\0') return std::nullopt;
  const long offset = time.tm_gmtoff;
  return timegm(&time) - offset;
}

std::string LocalTimeText(std::time_t time) {
  std::tm local{};
  char text[32];
  return {text, std::strftime(text, sizeof text, "%F %T", localtime_r(&time, &local))};
}

std::chrono::year_month_day DateCollection::get(const std::string& dateString) {
  const std::string date = dateString.substr(0, dateString.find('T'));
  auto& known = dateCollection.try_emplace(date, kMinimum).first->second;
  if (known == kMinimum) known = ParseDatePart(date).value_or(kMinimum);
  return known;
}

}  // namespace tolm
