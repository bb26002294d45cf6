/*
 * Runs the program around the app as a chain: options are parsed, the data folder is locked, and
 * the app is built and handed to `run`. The exit code and the restart flag then decide between
 * returning and replacing the process. Errors on the way arrive as exceptions at one handler,
 * which prints them and picks the exit code.
 */
#include "app/Program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "app/QuitDeadline.h"
#include "app/UsageError.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

/// Keeps any other Tolm out of the data folder. The file stays open, so the lock lasts as long as
/// the process.
void Lock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // `O_CLOEXEC` closes the file when a restart replaces the process. That releases the lock, so
  // the new program can take it again.
  const int file = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (file < 0) {
    throw UsageError(fmt::format("{} cannot be written ({}); give --data-dir a folder that can",
                                 folder.native(), std::strerror(errno)));
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    throw UsageError(
        fmt::format("another Tolm is using {}; close it, or give this one another --data-dir",
                    folder.native()));
  }
}

// The deadline starts while `app` is still alive, so it also covers the destructor that runs on
// return. A failed run passes null and so cannot restart from the deadline.
int RunApp(const Options& options, bool& restartWanted, char** argv,
           const std::function<int(App&)>& run) {
  App app(options, restartWanted);
  QuitDeadline::CatchQuitSignals();
  const int exitCode = run(app);
  // Closing the app joins its threads.
  QuitDeadline::Start(exitCode, exitCode == 0 && restartWanted ? argv : nullptr);
  return exitCode;
}

}  // namespace

int RunProgram(int argc, char** argv, Display display, const std::function<int(App&)>& run) {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    std::optional<Options> options = Options::Parse(argc, argv);
    if (!options) return 0;
    options->window.offscreen = display == Display::Offscreen;
    Lock(options->folders.data);

    bool restartWanted = false;
    const int exitCode = RunApp(*options, restartWanted, argv, run);
    if (exitCode != 0 || !restartWanted) return exitCode;
    // A deadline still running could end the process before `execvp`, or while the error of a
    // failed restart is being reported.
    QuitDeadline::Cancel();
    execvp(argv[0], argv);
    throw std::runtime_error("the restart failed; start Tolm again");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", Log::ProgramName(), error.what());
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
  }
}

}  // namespace tolm
