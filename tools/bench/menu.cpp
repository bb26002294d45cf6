// Measures the whole app's menu with 2,000 films against 24, and its scenery against a plain sky.

#include <fmt/format.h>

#include <chrono>

#include "bench/Table.h"
#include "support/FileServer.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

// Two steps keep their whole `Report`, because scrolling is judged by both its mean and its
// slowest frame; the others need a single number.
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
  // Film 1 alone gets a still, since its page is the one opened below to show a sky without
  // scenery.
  catalogue.films[0].still = PlainPicture({90, 120, 160}, 2048, 1024);
  const std::vector<std::string> options{"--size", "1280x720", "--catalogue",
                                         catalogue.Publish(server)};

  Journey app;
  app.Start(options);
  app.Do("wait state HOME 120");
  // HOME can be reached while thumbnails are still outstanding. Waiting until the server has seen
  // a request for the last film's thumbnail keeps the first start running long enough to fetch
  // them for the second.
  app.Until([&](const Report&) {
    return !server.Requests(catalogue.films.back().ThumbnailPath()).empty();
  });
  app.Finish();

  Result result;
  // The clock starts before the app does, so launching the process counts as part of the menu's
  // start.
  const auto start = Clock::now();
  app.Start(options);
  app.Do("wait state HOME");
  result.startSeconds = std::chrono::duration<double>(Clock::now() - start).count();

  app.Do("sleep 1");
  result.menuFrameMs = app.Do("sleep 3").meanFrameMs;
  std::string swipes;
  // The swipes cancel out, two left and two right, twice over, so the menu ends where it began and
  // tile 1 can be clicked. They go in one `Do`, so that one report covers all eight.
  for (const char* way : {"left", "left", "right", "right", "left", "left", "right", "right"}) {
    swipes += fmt::format("swipe {}\nsleep 0.55\n", way);
  }
  result.scrolling = app.Do(swipes);

  // Behind the viewer of a film's page there is only its still.
  app.Do("click tile 1\npoint text Stream\nlook 180 0\nsleep 3");
  result.skyFrameMs = app.Do("sleep 3").meanFrameMs;

  // The view was turned by 180 for the sky, and is turned back before the page is left and search
  // is clicked.
  app.Do("look 0 0\nback\nclick object search\nsleep 2");
  result.typing = app.Do("click text f\nclick text i\nclick text l\nclick text m\nsleep 0.5");
  app.Finish();
  // Read at the very end, so that the peak takes in scrolling, the film's page and the search.
  result.mebibytes = app.Process().PeakMebibytes();
  return result;
}

}  // namespace
}  // namespace tolm

int main() try {
  using namespace tolm;
  using bench::AtMost;
  using bench::AtMostTimes;
  using bench::Line;
  bench::Progress("Menu: 24 films at 1280x720, filling the cache and then using it");
  const Result few = Measure(24);
  bench::Progress("Menu: the same with 2,000 films");
  const Result many = Measure(2000);
  Line("menu's start, warm cache: 2,000 films against 24", {many.startSeconds, "s"},
       {few.startSeconds, "s"}, AtMostTimes(1.5));
  Line("scrolling, mean frame: 2,000 films against 24", {many.scrolling.meanFrameMs, "ms"},
       {few.scrolling.meanFrameMs, "ms"}, AtMostTimes(1.5));
  Line("scrolling, slowest frame: 2,000 films against 24", {many.scrolling.slowestFrameMs, "ms"},
       {few.scrolling.slowestFrameMs, "ms"}, AtMost({50, "ms"}));
  Line("menu's peak memory: 2,000 films against 24", {many.mebibytes, "MiB"},
       {few.mebibytes, "MiB"}, bench::AtMostMore({100, "MiB"}));
  // Both sides come from the run of 24 films: this line compares two views, not two catalogue
  // sizes.
  Line("menu's frame: scenery against a textured sky", {few.menuFrameMs, "ms"},
       {few.skyFrameMs, "ms"}, AtMostTimes(3));
  Line("key press in search, slowest frame: 2,000/24", {many.typing.slowestFrameMs, "ms"},
       {few.typing.slowestFrameMs, "ms"}, AtMost({50, "ms"}));
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-menu: {}\n", error.what());
  return 1;
}
