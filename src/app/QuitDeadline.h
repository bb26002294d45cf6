#pragma once

namespace tolm::QuitDeadline {

/// How long the process has to end once it is asked to quit. A thread stuck in a call that nothing
/// can cut short, such as a read from a hung disk, would otherwise hold it for ever.
inline constexpr double kSeconds = 1.8;

/// SIGINT and SIGTERM ask the app to quit, and start the deadline.
void CatchQuitSignals();

/// Starts the deadline, unless it runs already. When it runs out, the process ends with `exitCode`
/// without waiting for its threads: what they store is written aside and renamed into place, so a
/// stored file is whole or untouched. Given the arguments of a restart, which must outlive the
/// deadline, it becomes the new Tolm instead.
void Start(int exitCode, char* const* restartArguments = nullptr);

/// Before the process becomes a new one.
void Cancel();

}  // namespace tolm::QuitDeadline
