// Measures the whole app's menu with 2,000 films against 24, and its scenery against a plain sky.

#include <fmt/format.h>

#include <chrono>

#include "support/FileServer.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

struct Result {
  double startSeconds = 0;
  Report scrolling;
  Report typing;
  double menuFrameMs = 0;
  double skyFrameMs = 0;
  double mebibytes = 0;
};

Result Measure(int films) {
  FileServer server;
  TestCatalogue catalogue;
  const std::string thumbnail = PlainPicture({90, 120, 160}, 486, 256);
  for (int id = 1; id <= films; ++id) catalogue.Add(id, 10).thumbnail = thumbnail;
  catalogue.films[0].still = PlainPicture({90, 120, 160}, 2048, 1024);
  const std::vector<std::string> options{"--size", "1280x720", "--catalogue",
                                         catalogue.Publish(server)};

  Journey app;
  app.Start(options);
  app.Do("wait state HOME 120");
  app.Until([&](const Report&) {
    return !server.Requests(catalogue.films.back().ThumbnailPath()).empty();
  });
  app.Finish();

  Result result;
  const auto start = Clock::now();
  app.Start(options);
  app.Do("wait state HOME");
  result.startSeconds = std::chrono::duration<double>(Clock::now() - start).count();

  app.Do("sleep 1");
  result.menuFrameMs = app.Do("sleep 3").meanFrameMs;
  std::string swipes;
  for (const char* way : {"left", "left", "right", "right", "left", "left", "right", "right"}) {
    swipes += fmt::format("swipe {}\nsleep 0.55\n", way);
  }
  result.scrolling = app.Do(swipes);

  // Behind the viewer of a film's page there is only its still.
  app.Do("click tile 1\npoint text Stream\nlook 180 0\nsleep 3");
  result.skyFrameMs = app.Do("sleep 3").meanFrameMs;

  app.Do("look 0 0\nback\nclick object search\nsleep 2");
  result.typing = app.Do("click text f\nclick text i\nclick text l\nclick text m\nsleep 0.5");
  app.Finish();
  result.mebibytes = app.Process().PeakMebibytes();
  return result;
}

void Row(std::string_view what, double value, double reference, std::string_view unit,
         std::string_view target) {
  fmt::print("  {:<36}{:8.1f} against {:6.1f} {:<4}{:6.2f} times   target: {}\n", what, value,
             reference, unit, value / reference, target);
}

}  // namespace
}  // namespace tolm

int main() {
  using namespace tolm;
  const Result few = Measure(24);
  const Result many = Measure(2000);
  fmt::print("The menu at 1280x720, 2,000 films against 24\n");
  Row("start to menu, warm cache", many.startSeconds, few.startSeconds, "s", "at most 1.5 times");
  Row("mean frame while scrolling", many.scrolling.meanFrameMs, few.scrolling.meanFrameMs, "ms",
      "at most 1.5 times");
  Row("slowest frame while scrolling", many.scrolling.slowestFrameMs, few.scrolling.slowestFrameMs,
      "ms", "at most 50 ms");
  Row("slowest frame while typing", many.typing.slowestFrameMs, few.typing.slowestFrameMs, "ms",
      "at most 50 ms");
  Row("peak memory", many.mebibytes, few.mebibytes, "MiB", "at most 100 MiB more");
  Row("menu's frame against a textured sky", few.menuFrameMs, few.skyFrameMs, "ms",
      "at most 3 times");
}
