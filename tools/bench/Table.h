#pragma once

// ./bench ends with one table of every benchmark. Each benchmark writes its lines of that table to
// the standard output, a tab between the columns, and its progress to the standard error.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolm::bench {

struct Amount {
  double value = 0;
  std::string_view unit;
};

/// What a measurement must reach, said in words and as a test of it against its reference.
struct Target {
  std::string words;
  std::function<bool(double measured, double reference)> met;
};

inline Target AtLeastTimes(double times) {
  return {fmt::format("at least {}", times), [=](double m, double r) { return m >= times * r; }};
}

inline Target AtMostTimes(double times) {
  return {fmt::format("at most {}", times), [=](double m, double r) { return m <= times * r; }};
}

inline Target UnderTimes(double times) {
  return {fmt::format("under {}", times), [=](double m, double r) { return m < times * r; }};
}

/// A bound on the measurement alone, in its own unit.
inline Target AtMost(Amount most) {
  return {fmt::format("at most {} {}", most.value, most.unit),
          [=](double m, double) { return m <= most.value; }};
}

/// A bound on how far the measurement may exceed its reference, in their unit.
inline Target AtMostMore(Amount most) {
  return {fmt::format("at most {} {} more", most.value, most.unit),
          [=](double m, double r) { return m - r <= most.value; }};
}

/// For a part of what another line aims at, which has no target of its own.
inline Target None(std::string_view why) { return {std::string(why), nullptr}; }

/// Three significant figures, or a whole number where that has more, or is exact.
inline std::string Show(Amount amount) {
  const bool whole = amount.value == std::round(amount.value);
  const int decimals =
      whole ? 0 : std::max(0, 2 - static_cast<int>(std::floor(std::log10(amount.value))));
  return fmt::format("{:.{}f} {}", amount.value, decimals, amount.unit);
}

inline std::string_view Verdict(const Target& target, Amount measured, Amount reference) {
  if (!target.met) return "-";
  return target.met(measured.value, reference.value) ? "met" : "MISSED";
}

inline void Line(std::string_view benchmark, Amount measured, Amount reference,
                 const Target& target) {
  fmt::print("{}\t{}\t{}\t{:#.3g}\t{}\t{}\n", benchmark, Show(measured), Show(reference),
             measured.value / reference.value, target.words, Verdict(target, measured, reference));
  std::fflush(stdout);
}

/// For minutes at a time the software renderer draws at a fraction of its usual pace, while it
/// waits for cores. Taking turns and keeping the best of a few runs of each case measures the app's
/// own cost: this keeps the least of each of `fields`.
template <class Result>
void KeepBest(Result& best, const Result& result, std::initializer_list<double Result::*> fields) {
  for (double Result::*field : fields) best.*field = std::min(best.*field, result.*field);
}

/// Says what the benchmark is doing now, for the long steps.
template <typename... Args>
void Progress(fmt::format_string<Args...> format, Args&&... args) {
  fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tolm::bench
