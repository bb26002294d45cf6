/*
 * Runs the app in real time under commands read from the standard input. RunScript alternates
 * NextLine with Execute, and NextLine, RunUntil and RunFor let time pass only through RunFrame,
 * which therefore also keeps the frame statistics and looks for faults and a quit. A Quitting
 * exception ends the script with 0, a std::runtime_error with 1.
 */
#include "Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <unistd.h>

#include "platform/engine/core/Faults.h"
#include "platform/engine/core/Time.h"

namespace tolm {
namespace {

using Span = std::chrono::duration<double>;

/// The app is quitting or restarting; whatever command was under way ends with it.
struct Quitting {};

}  // namespace

int Driver::RunScript() {
  // Declared outside the try so that the handler can still print the command that failed.
  std::string line;
  try {
    while (const auto next = NextLine()) Execute(line = *next);
  } catch (const Quitting&) {
    return 0;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "tolm-drive: {}\n  line: {}\n  state: {}\n  texts: {}\n", error.what(), line,
               Sight::State(), sight.Texts());
    return 1;
  }
  return 0;
}

std::optional<std::string> Driver::NextLine() {
  // A byte at a time: after a restart, the new process must find the rest of the script unread.
  for (std::string line;;) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // With a timeout of 0 poll returns at once, so the app draws a frame whenever no input is
    // waiting.
    if (poll(&input, 1, 0) <= 0) {
      RunFrame();
      continue;
    }
    char letter = 0;
    if (read(STDIN_FILENO, &letter, 1) != 1)
      return line.empty() ? std::nullopt : std::optional(line);
    if (letter == '\n') return line;
    line += letter;
  }
}

void Driver::RunFrame() {
  if (Application::IsQuitting()) throw Quitting{};
  app.WaitForNextFrame();
  app.GetControls().look.x += turnRate * Time::UnscaledDelta();

  // The clock starts after the wait for the frame, so the statistics hold work and no idling.
  const auto start = App::Clock::now();
  app.RunFrame();
  const double milliseconds = 1000 * Span(App::Clock::now() - start).count();
  ++frames.count;
  frames.totalMs += milliseconds;
  frames.slowestMs = std::max(frames.slowestMs, milliseconds);

  // Faults come first: a frame that both faults and quits still fails the script.
  if (Faults::Count() > 0) throw std::runtime_error("the engine caught a fault");
  if (Application::IsQuitting()) throw Quitting{};
}

void Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  const auto deadline = App::Clock::now() + Span(seconds);
  // The condition is tested before the deadline, so one that comes true during a late last frame
  // still passes.
  while (!condition()) {
    if (App::Clock::now() > deadline)
      throw std::runtime_error(fmt::format("waited {} s in vain", seconds));
    RunFrame();
  }
}

void Driver::RunFor(double seconds) {
  for (const auto end = App::Clock::now() + Span(seconds); App::Clock::now() < end;) RunFrame();
}

void Driver::FinishGesture() {
  RunUntil([this] { return !app.GetControls().IsBusy(); });
}

}  // namespace tolm
