#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/OrderedMap.h"

namespace tolm {

/// The engine's kinds of log message, most severe first.
enum class LogKind { Error, Assert, Warning, Log, Exception };

/// The crash reporter. Until it is started it keeps and sends nothing.
class Bugsnag {
 public:
  enum class BreadcrumbType { Manual };

  virtual ~Bugsnag() = default;

  virtual void start(const std::string& apiKey) = 0;
  virtual void setNotifyReleaseStages(const std::vector<std::string>& stages) = 0;
  virtual void setReleaseStage(const std::string& stage) = 0;
  virtual void setAutoCaptureSessions(bool capture) = 0;
  virtual void setAutoNotify(bool notify) = 0;
  virtual void setUniqueLogsTimePeriod(int seconds) = 0;
  virtual void setMaximumBreadcrumbs(int count) = 0;
  virtual void setNotifyLevel(LogKind level) = 0;

  virtual void leaveBreadcrumb(const std::string& name, BreadcrumbType type,
                               const TextMap& metadata) = 0;
  /// One exception of a report.
  struct Error {
    std::string errorClass;
    std::string message;
  };

  /// Reports an exception that the app has handled, followed by the ones that caused it.
  virtual void notify(const std::vector<Error>& exceptions) = 0;
};

}  // namespace tolm
