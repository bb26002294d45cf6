#pragma once

#include <exception>
#include <string_view>

#include "analytics/settings/CreskLogLevel.h"
#include "platform/host/Bugsnag.h"

namespace tolm {

/// Hands the lines of `CreskLogger` to the engine's log.
class CreskLogHandler {
 public:
  static void LogFormat(LogKind kind, std::string_view line);
  static void LogException(const std::exception& exception);
};

/// The analytics library's log, with a tag and a level of its own.
class CreskLogger {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  /// Passes at every level.
  static void LogException(const std::exception& exception);

  static CreskLogLevel LogLevel() { return logLevel; }
  static void SetLogLevel(CreskLogLevel level) { logLevel = level; }

  /// The least severe kind of message that the level lets through.
  static LogKind TranslateLogLevel(CreskLogLevel level);

 private:
  static void Write(LogKind kind, CreskLogLevel level, std::string_view message);

  static inline CreskLogLevel logLevel = CreskLogLevel::DEBUG;
};

}  // namespace tolm
