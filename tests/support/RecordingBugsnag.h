/*
 * Stands in for the Bugsnag interface by turning each call into a line of text. The overrides
 * append to `calls` in the order they are called, so a test can compare the whole sequence.
 * Nothing is sent.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "platform/host/Bugsnag.h"

namespace tolm {

/// Writes down each call, one line for each.
class RecordingBugsnag : public Bugsnag {
 public:
  void start(const std::string& apiKey) override { calls.push_back("start " + apiKey); }
  void setNotifyReleaseStages(const std::vector<std::string>& stages) override {
    // Stages a and b give "notify stages a,b"; an empty list leaves the space at the end.
    calls.push_back(fmt::format("notify stages {}", fmt::join(stages, ",")));
  }
  void setReleaseStage(const std::string& stage) override { calls.push_back("stage " + stage); }
  void setAutoCaptureSessions(bool capture) override {
    calls.push_back(fmt::format("sessions {}", capture));
  }
  void setAutoNotify(bool notify) override { calls.push_back(fmt::format("auto {}", notify)); }
  void setUniqueLogsTimePeriod(int seconds) override {
    calls.push_back(fmt::format("unique {}", seconds));
  }
  void setMaximumBreadcrumbs(int count) override {
    calls.push_back(fmt::format("breadcrumbs {}", count));
  }
  void setNotifyLevel(LogKind level) override {
    calls.push_back(fmt::format("level {}", static_cast<int>(level)));
  }
  void leaveBreadcrumb(const std::string& name, BreadcrumbType, const TextMap& metadata) override {
    std::string line = "breadcrumb " + name;
    // Each pair follows as " key=value", without quotes. The breadcrumb's type is not written
    // down.
    for (const auto& [key, value] : metadata) line += fmt::format(" {}={}", key, value);
    calls.push_back(line);
  }
  /// "notify Class: message", and ", from Class: message" for each cause.
  void notify(const std::vector<Error>& exceptions) override {
    std::string line = "notify";
    for (const Error& error : exceptions) {
      // `line` is still "notify" only for the first error, which therefore gets no separator. Two
      // errors give "notify A: x, from B: y", and an empty list leaves the bare word.
      line += fmt::format("{} {}: {}", line == "notify" ? "" : ", from", error.errorClass,
                          error.message);
    }
    calls.push_back(line);
  }

  std::vector<std::string> calls;
};

}  // namespace tolm
