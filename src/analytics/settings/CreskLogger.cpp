#include "analytics/settings/CreskLogger.h"

#include <array>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

namespace tolm {
namespace {

constexpr std::string_view kTAG = "Cresk";
/// The tag, the level's name and the message.
constexpr std::string_view formatString = "{0}[{1}]:{2}";
constexpr std::array logLevels{"ERROR", "WARNING", "INFO", "DEBUG", "TRACE"};

}  // namespace

void CreskLogHandler::LogFormat(LogKind kind, std::string_view line) {
  if (kind == LogKind::Log) {
    Log::Info(line);
  } else if (kind == LogKind::Warning) {
    Log::Warning(line);
  } else {
    Log::Error(line);
  }
}

void CreskLogHandler::LogException(const std::exception& exception) {
  Log::Error(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void CreskLogger::Log(std::string_view message) {
  Write(LogKind::Log, CreskLogLevel::DEBUG, message);
}

void CreskLogger::LogWarning(std::string_view message) {
  Write(LogKind::Warning, CreskLogLevel::WARNING, message);
}

void CreskLogger::LogError(std::string_view message) {
  Write(LogKind::Error, CreskLogLevel::ERROR, message);
}

void CreskLogger::LogException(const std::exception& exception) {
  CreskLogHandler::LogException(exception);
}

LogKind CreskLogger::TranslateLogLevel(CreskLogLevel level) {
  switch (KnownOrWarning(level)) {
    case CreskLogLevel::ERROR:
      return LogKind::Error;
    case CreskLogLevel::WARNING:
      return LogKind::Warning;
    default:
      return LogKind::Log;
  }
}

void CreskLogger::Write(LogKind kind, CreskLogLevel level, std::string_view message) {
  if (kind > TranslateLogLevel(logLevel)) return;
  const char* levelName = logLevels.at(static_cast<std::size_t>(level));
  CreskLogHandler::LogFormat(kind, fmt::format(formatString, kTAG, levelName, message));
}

}  // namespace tolm
