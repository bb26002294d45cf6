// Measures the menu with very many categories against ten: the idle frame, and the start.

#include <fmt/format.h>

#include "bench/Table.h"
#include "support/FileServer.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

constexpr int kFilms = 24;

struct Result {
  Report start;
  Report idle;
};

/// Categories "Category 1" to "Category <count>" of three films each, then the downloads view.
std::string CategoriesPatch(int count) {
  std::string display;
  std::string categories;
  for (int id = 1; id <= count; ++id) {
    const int film = (id - 1) % kFilms + 1;
    display += fmt::format("{},", id);
    categories +=
        fmt::format(R"({}{{"id": {}, "title": "Category {}", "content_ids": [{}, {}, {}]}})",
                    id == 1 ? "" : ",", id, id, film, film % kFilms + 1, (film + 1) % kFilms + 1);
  }
  return fmt::format(R"({{"categories": {{"display": [{}-1], "categories": [{}]}}}})", display,
                     categories);
}

Result Measure(int categories) {
  FileServer server;
  TestCatalogue catalogue;
  for (int id = 1; id <= kFilms; ++id) catalogue.Add(id, 10);
  catalogue.patch = CategoriesPatch(categories);

  Journey app;
  app.Start({"--size", "1280x720", "--catalogue", catalogue.Publish(server)});
  Result result;
  result.start = app.Do("wait state HOME 120");
  app.Do("sleep 1");
  result.idle = app.Do("sleep 3");
  app.Finish();
  return result;
}

}  // namespace
}  // namespace tolm

int main() try {
  using namespace tolm;
  using bench::AtMost;
  using bench::AtMostTimes;
  using bench::Line;
  bench::Progress("Categories: ten at 1280x720");
  const Result ten = Measure(10);
  bench::Progress("Categories: 500");
  const Result hundreds = Measure(500);
  bench::Progress("Categories: 5,000");
  const Result thousands = Measure(5000);
  Line("idle menu, mean frame: 500 categories against 10", {hundreds.idle.meanFrameMs, "ms"},
       {ten.idle.meanFrameMs, "ms"}, AtMostTimes(1.3));
  Line("menu's start, slowest frame: 5,000 categories/10", {thousands.start.slowestFrameMs, "ms"},
       {ten.start.slowestFrameMs, "ms"}, AtMost({250, "ms"}));
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-categories: {}\n", error.what());
  return 1;
}
