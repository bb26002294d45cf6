/*
 * Installs handlers for five fatal signals that write the signal's name to a file, then hand over
 * to whatever handled it before. The path and former handlers are shared by the whole process, so
 * only one CrashNote may live at a time.
 */
#include "desktop/telemetry/CrashNote.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <string_view>

#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

struct Fatal {
  int number;
  std::string_view name;
  struct sigaction before {};
};

std::array<Fatal, 5> fatal{{{SIGSEGV, "SIGSEGV"},
                            {SIGABRT, "SIGABRT"},
                            {SIGBUS, "SIGBUS"},
                            {SIGFPE, "SIGFPE"},
                            {SIGILL, "SIGILL"}}};
std::array<char, PATH_MAX> notePath;

// Runs inside a signal handler, so it keeps to calls that are allowed there and allocates nothing.
void LeaveNote(int number) {
  for (const Fatal& signal : fatal) {
    if (signal.number != number) continue;
    const int note = open(notePath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (note >= 0) {
      std::ignore = write(note, signal.name.data(), signal.name.size());
      close(note);
    }
    sigaction(number, &signal.before, nullptr);
    // The signal is blocked while its handler runs, so this one is delivered to the restored
    // handler after the return.
    raise(number);
  }
}

}  // namespace

CrashNote::CrashNote(const std::filesystem::path& file) {
  notePath = {};
  // One byte less than the buffer, to keep the closing zero.
  file.native().copy(notePath.data(), notePath.size() - 1);
  struct sigaction action {};
  action.sa_handler = LeaveNote;
  action.sa_flags = SA_ONSTACK;
  for (Fatal& signal : fatal) sigaction(signal.number, &action, &signal.before);
}

CrashNote::~CrashNote() {
  for (const Fatal& signal : fatal) sigaction(signal.number, &signal.before, nullptr);
}

std::optional<std::string> CrashNote::Take(const std::filesystem::path& file) {
  std::optional<std::string> signal = ReadFile(file);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return signal;
}

}  // namespace tolm
