#include "app/QuitDeadline.h"

#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <ctime>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace tolm::QuitDeadline {
namespace {

// What the handlers may touch: nothing that could be half-changed when a signal comes.
timer_t timer{};
bool hasTimer = false;
std::atomic<bool> started = false;
volatile std::sig_atomic_t code = 0;
char* const* volatile restart = nullptr;
// Not a string, which the end of `main` could destroy before the deadline.
char message[128] = "";
std::size_t messageLength = 0;

void OnDeadline(int) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, messageLength);
  // Becoming a new program ends every thread; the data folder's lock closes with its file.
  if (restart) execv("/proc/self/exe", restart);
  _exit(code);
}

void Arm() {
  if (!hasTimer || started.exchange(true)) return;
  double whole = 0;
  const double part = std::modf(kSeconds, &whole);
  const itimerspec due{
      .it_value = {static_cast<std::time_t>(whole), static_cast<long>(part * 1e9)}};
  timer_settime(timer, 0, &due, nullptr);
}

void OnQuitSignal(int) {
  Application::Quit();
  Arm();
}

}  // namespace

void CatchQuitSignals() {
  if (!hasTimer) {
    messageLength = fmt::format_to_n(message, sizeof message,
                                     "{}: a task was still busy {} s after the quit; it was left\n",
                                     Log::ProgramName(), kSeconds)
                        .size;
    messageLength = std::min(messageLength, sizeof message);
    std::signal(SIGALRM, OnDeadline);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    hasTimer = timer_create(CLOCK_MONOTONIC, &event, &timer) == 0;
    // A program that its own deadline restarted began with the signal blocked.
    sigset_t deadline{};
    sigemptyset(&deadline);
    sigaddset(&deadline, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &deadline, nullptr);
  }
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, OnQuitSignal);
}

void Start(int exitCode, char* const* restartArguments) {
  code = exitCode;
  restart = restartArguments;
  Arm();
}

void Cancel() {
  if (!hasTimer) return;
  const itimerspec never{};
  timer_settime(timer, 0, &never, nullptr);
  started = false;
  restart = nullptr;
}

}  // namespace tolm::QuitDeadline
