/*
 * Runs a program under `env` with its standard input and output on pipes. The constructor spawns
 * it, `Write` and `ReadLine` talk to it, and `Finish` closes its input, waits, and stores its exit
 * code and peak memory. That stored code tells the destructor whether the program must still be
 * killed.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace tolm {

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::filesystem::path& errorFile,
                           const std::vector<std::string>& environment) {
  // Writing to a program that has already exited then fails with an error instead of ending the
  // test process.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  // Without close-on-exec the child would inherit the write end of its own input and never see it
  // end. The copies made by `dup2` lack the flag, so they survive.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  // These pointers lead into `words`, which must not grow from here on.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const int error = posix_spawnp(&id, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  input = in[1];
  output = out[0];
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

ChildProcess::~ChildProcess() {
  if (!exitCode) kill(id, SIGKILL);
  Finish();
  close(output);
}

std::string ChildProcess::Program(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::Write(const std::string& text) const {
  std::ignore = write(input, text.data(), text.size());
}

std::optional<std::string> ChildProcess::ReadLine() const {
  std::string line;
  for (char letter = 0; read(output, &letter, 1) == 1; line += letter) {
    if (letter == '\n') return line;
  }
  return std::nullopt;
}

int ChildProcess::Finish() {
  // The process can be reaped once only; later calls answer from the stored code.
  if (exitCode) return *exitCode;
  close(input);
  int status = 0;
  rusage usage{};
  wait4(id, &status, 0, &usage);
  peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024;
  // A program ended by SIGKILL, signal 9, gives 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return *exitCode;
}

}  // namespace tolm
