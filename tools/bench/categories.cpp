// Measures the menu with very many categories against ten: the idle frame, and a warm start.

#include <fmt/format.h>

#include <cmath>

#include "bench/Table.h"
#include "support/FileServer.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

constexpr int kFilms = 24;

/// In milliseconds.
struct Result {
  double startSlowestFrame = 0;
  double idleMeanFrame = 0;
};

/// Categories "Category 1" to "Category <count>" of three films each, then the downloads view.
std::string CategoriesPatch(int count) {
  std::string display;
  std::string categories;
  for (int id = 1; id <= count; ++id) {
    // Three neighbouring films, wrapping after the last: category 24 holds 24, 1 and 2, and
    // category 25 begins again at film 1. With few films and many categories, it is the number of
    // categories that grows, not the catalogue's films.
    const int film = (id - 1) % kFilms + 1;
    display += fmt::format("{},", id);
    categories +=
        fmt::format(R"({}{{"id": {}, "title": "Category {}", "content_ids": [{}, {}, {}]}})",
                    id == 1 ? "" : ",", id, id, film, film % kFilms + 1, (film + 1) % kFilms + 1);
  }
  // Each id in `display` leaves a comma behind it, which the closing -1 uses up: a count of 2
  // gives [1,2,-1].
  return fmt::format(R"({{"categories": {{"display": [{}-1], "categories": [{}]}}}})", display,
                     categories);
}

Result Measure(int categories) {
  FileServer server;
  TestCatalogue catalogue;
  for (int id = 1; id <= kFilms; ++id) catalogue.Add(id, 10);
  catalogue.patch = CategoriesPatch(categories);

  const std::vector<std::string> options{"--size", "1280x720", "--catalogue",
                                         catalogue.Publish(server)};

  // The first start compiles the shaders, which a later one finds cached.
  Journey app;
  app.Start(options);
  app.Do("wait state HOME 120");
  app.Finish();

  app.Start(options);
  Result result;
  result.startSlowestFrame = app.Do("wait state HOME 120").slowestFrameMs;
  // The report of this second is dropped, so the mean below comes from the three seconds after it,
  // without the frames that follow the start.
  app.Do("sleep 1");
  result.idleMeanFrame = app.Do("sleep 3").meanFrameMs;
  app.Finish();
  return result;
}

void KeepBest(Result& best, const Result& result) {
  bench::KeepBest(best, result, {&Result::startSlowestFrame, &Result::idleMeanFrame});
}

}  // namespace
}  // namespace tolm

int main() try {
  using namespace tolm;
  using bench::AtMost;
  using bench::AtMostTimes;
  using bench::Line;
  constexpr int kRuns = 4;
  // Infinity is a start that no finite measurement can lose to, so the first run replaces it.
  const Result none{.startSlowestFrame = INFINITY, .idleMeanFrame = INFINITY};
  Result ten = none;
  Result hundreds = none;
  Result thousands = none;
  for (int run = 1; run <= kRuns; ++run) {
    bench::Progress("Categories at 1280x720: 10, 500 and 5,000, run {} of {}", run, kRuns);
    // The three sizes take turns within each run, so a slow spell of the machine falls on all of
    // them and not on one alone.
    KeepBest(ten, Measure(10));
    KeepBest(hundreds, Measure(500));
    KeepBest(thousands, Measure(5000));
  }
  Line("idle menu, mean frame: 500 categories against 10", {hundreds.idleMeanFrame, "ms"},
       {ten.idleMeanFrame, "ms"}, AtMostTimes(1.3));
  // The limit here is a fixed time, where the line above sets a ratio.
  Line("menu's start, slowest frame: 5,000 categories/10", {thousands.startSlowestFrame, "ms"},
       {ten.startSlowestFrame, "ms"}, AtMost({250, "ms"}));
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-categories: {}\n", error.what());
  return 1;
}
