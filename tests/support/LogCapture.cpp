/*
 * Takes over the log's sink and gathers its lines under a mutex, so that tests can read them while
 * other threads log.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace tolm {

LogCapture::LogCapture() {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) fmt::print(stderr, "log: {}\n", line);
    std::lock_guard lock(mutex);
    lines.emplace_back(line);
  });
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex);
  return lines;
}

int LogCapture::Count(std::string_view text) const {
  // Searches a copy without holding the mutex; a line counts once at most.
  return static_cast<int>(std::ranges::count_if(
      Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace tolm
