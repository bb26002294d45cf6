/*
 * Runs ffmpeg as a child process that reads its standard input from one end of a socket pair. The
 * constructor spawns it, `Write` feeds it, and `Finish` closes the input and waits for the exit.
 * The field `input` doubles as the state: -1 means that the child has been waited for.
 */
#include "demo/FfmpegRun.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tolm {

// Splits at white space and knows no quotes, so an argument that may hold a space belongs in
// `One`.
Arguments& Arguments::Words(std::string_view words) {
  std::istringstream stream{std::string(words)};
  for (std::string word; stream >> word;) all.push_back(word);
  return *this;
}

Arguments& Arguments::One(std::string argument) {
  all.push_back(std::move(argument));
  return *this;
}

FfmpegRun::FfmpegRun(const Arguments& arguments) {
  std::vector<const char*> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
  for (const std::string& argument : arguments.All()) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  // A socket, because writing to a pipe whose reader has failed would raise SIGPIPE.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "ffmpeg cannot be started");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  const int error =
      posix_spawnp(&process, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy. If this end stayed open here, `send` would not fail once ffmpeg
  // had gone, and `Write` could block for ever.
  close(ends[0]);
  if (error != 0) {
    close(ends[1]);
    throw std::runtime_error("ffmpeg cannot be started; install the package ffmpeg");
  }
  input = ends[1];
}

void FfmpegRun::Write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(input, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) throw std::runtime_error("ffmpeg gave up; see its message");
    if (sent > 0) bytes = bytes.subspan(sent);
  }
}

void FfmpegRun::Finish() {
  if (!Wait()) throw std::runtime_error("ffmpeg failed; see its message");
}

bool FfmpegRun::Wait() {
  // Lets the destructor follow `Finish` without waiting twice.
  if (input < 0) return true;
  // Closing comes first: ffmpeg may read until its input ends, and the wait would then never
  // return.
  close(std::exchange(input, -1));
  int status = -1;
  while (wait4(process, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  return status == 0;
}

}  // namespace tolm
