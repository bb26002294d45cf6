/*
 * Sends each line to the sink if one is set, and otherwise to the standard error stream. One mutex
 * guards the sink and keeps lines from different threads apart.
 */
#include "platform/engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace tolm::Log {
namespace {

std::atomic<bool> verboseLog = false;
std::mutex mutex;
Sink currentSink;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Warning:
      return "warning: ";
    case Level::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

void Write(Level level, std::string_view line) {
  std::lock_guard lock(mutex);
  // A sink gets Info lines too, whether or not the log is verbose.
  if (currentSink) {
    currentSink(level, line);
  } else if (level != Level::Info || verboseLog) {
    // Not fmt::print, which throws when nobody reads the stream any more.
    std::fputs(fmt::format("{}: {}{}\n", ProgramName(), Prefix(level), line).c_str(), stderr);
  }
}

std::string_view ProgramName() { return program_invocation_short_name; }

void SetVerbose(bool verbose) { verboseLog = verbose; }
bool IsVerbose() { return verboseLog; }

void SetSink(Sink sink) {
  // Waits for a running Write, so the old sink is no longer in use once this returns.
  std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace tolm::Log
