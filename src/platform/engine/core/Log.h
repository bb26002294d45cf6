#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

/// The log. It takes lines from any thread.
namespace tolm::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// The running program's file name, such as "tolm" or "tolm-drive", with which each line begins.
std::string_view ProgramName();

/// Whether `Info` lines reach the standard error stream; warnings and errors always do.
void SetVerbose(bool verbose);
bool IsVerbose();

/// Sends lines of every level to `sink` in place of the standard error stream; empty undoes it.
/// The sink is called under the log's lock and must not log.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace tolm::Log
