#pragma once

namespace tolm {

enum class CreskLogLevel { ERROR, WARNING, INFO, DEBUG, TRACE };

/// The level itself, or WARNING for a number that is no level.
inline CreskLogLevel KnownOrWarning(CreskLogLevel level) {
  const bool known = level >= CreskLogLevel::ERROR && level <= CreskLogLevel::TRACE;
  return known ? level : CreskLogLevel::WARNING;
}

}  // namespace tolm
