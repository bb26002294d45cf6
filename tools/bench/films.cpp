// Measures the menu of one category of 20,000 films against one of 200: how soon its tiles are
// back after a search, and what its frame costs while nothing moves.

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "bench/Table.h"
#include "support/FileServer.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

struct Result {
  double tilesBackSeconds = 0;
  double idleFrameMs = 0;
};

Result Measure(int films) {
  FileServer server;
  TestCatalogue catalogue;
  // Without pictures: what is measured is the grid, not the fetching of thousands of thumbnails.
  for (int id = 1; id <= films; ++id) catalogue.Add(id, 10);
  const std::vector<std::string> options{"--size", "1280x720", "--catalogue",
                                         catalogue.Publish(server)};

  Journey app;
  app.Start(options);
  Result result;
  app.Do("wait state HOME 300\nsleep 1");
  result.idleFrameMs = app.Do("sleep 3").meanFrameMs;

  // No title holds a "q", so the search empties the grid, and leaving it must fill it again.
  app.Do("click object search\nclick text q\nwait gone \"Film 1\"\nsleep 1");
  const auto left = Clock::now();
  app.Do("back");
  app.Until([](const Report& report) { return !report.tiles.empty(); });
  result.tilesBackSeconds = std::chrono::duration<double>(Clock::now() - left).count();
  app.Finish();
  return result;
}

void KeepBest(Result& best, const Result& result) {
  bench::KeepBest(best, result, {&Result::tilesBackSeconds, &Result::idleFrameMs});
}

}  // namespace
}  // namespace tolm

int main() try {
  using namespace tolm;
  constexpr int kRuns = 3;
  const Result none{.tilesBackSeconds = INFINITY, .idleFrameMs = INFINITY};
  Result few = none;
  Result many = none;
  for (int run = 1; run <= kRuns; ++run) {
    bench::Progress("One category at 1280x720: 200 films and 20,000, run {} of {}", run, kRuns);
    KeepBest(few, Measure(200));
    KeepBest(many, Measure(20000));
  }
  // A category's load fades the tiles out and in again, which takes 0.7 s whatever its size;
  // the 200 films measure that, and the target bounds what the 20,000 add to it.
  bench::Line("tiles back after leaving search, 20,000 films", {many.tilesBackSeconds, "s"},
              {few.tilesBackSeconds, "s"}, bench::AtMostMore({0.5, "s"}));
  bench::Line("idle menu frame, 20,000 films against 200", {many.idleFrameMs, "ms"},
              {few.idleFrameMs, "ms"}, bench::AtMostTimes(1.3));
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-films: {}\n", error.what());
  return 1;
}
