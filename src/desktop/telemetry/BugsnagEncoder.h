/*
 * Declares the Bugsnag encoder and the state that its calls share. The setters mostly store values
 * that later reports read, so their order matters: a change does not touch events that are already
 * posted.
 */
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "desktop/telemetry/CrashNote.h"
#include "desktop/telemetry/Outbox.h"
#include "platform/engine/core/Faults.h"
#include "platform/host/Bugsnag.h"

namespace tolm {

/// Speaks Bugsnag's error report, for handled exceptions, the faults that the engine catches, and
/// the fatal signal of the run before. Main thread only.
class BugsnagEncoder : public Bugsnag, public Object {
 public:
  BugsnagEncoder(Outbox& outbox, std::string endpoint, std::filesystem::path crashNoteFile)
      : outbox(outbox), endpoint(std::move(endpoint)), crashNoteFile(std::move(crashNoteFile)) {}

  void start(const std::string& apiKey) override;
  void setNotifyReleaseStages(const std::vector<std::string>& stages) override {
    notifyStages = stages;
  }
  void setReleaseStage(const std::string& stage) override { releaseStage = stage; }
  void setAutoCaptureSessions(bool capture) override;
  void setAutoNotify(bool notify) override;
  void setUniqueLogsTimePeriod(int seconds) override {
    // Applies to faults first seen from now on; silences already running keep their old end.
    quietPeriod = std::chrono::seconds(seconds);
  }
  // The count is stored unsigned, where -1 would become a huge limit, so negatives turn into 0,
  // which keeps no breadcrumbs. A lower limit trims the queue at the next breadcrumb.
  void setMaximumBreadcrumbs(int count) override { mostBreadcrumbs = std::max(count, 0); }
  /// Only exceptions are reported unasked, and those pass at every level.
  void setNotifyLevel(LogKind) override {}

  void leaveBreadcrumb(const std::string& name, BreadcrumbType type,
                       const TextMap& metadata) override;
  void notify(const std::vector<Error>& exceptions) override;

 private:
  struct Breadcrumb {
    std::string time;
    std::string name;
    TextMap metadata;
  };

  void OnFault(const Fault& fault);
  void Report(const Fault& fault, const std::string& reason, std::span<const Error> causes = {});

  // Held by reference, so the outbox must outlive the encoder.
  Outbox& outbox;
  const std::string endpoint;
  const std::filesystem::path crashNoteFile;

  // Set by start and never cleared.
  bool started = false;
  std::string releaseStage = "production";
  std::vector<std::string> notifyStages;
  std::string sessionId;
  std::string sessionStart;
  std::chrono::seconds quietPeriod{0};
  std::size_t mostBreadcrumbs = 25;
  std::deque<Breadcrumb> breadcrumbs;
  // Keyed by a fault's place and message joined; the value is when it may be reported again.
  std::map<std::string, Outbox::Clock::time_point> quietUntil;
  // Holds a value only while notifying is on; destroying it restores the former handlers.
  std::optional<CrashNote> crashNote;
};

}  // namespace tolm
