// tolm-demo FOLDER: makes the demo catalogue, unless it is there already. The folder appears only
// when all of it is done.

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <numeric>
#include <thread>

#include "demo/Listing.h"
#include "demo/Studio.h"

namespace tolm::demo {
namespace {

namespace fs = std::filesystem;

/// Each worker and its encoder need some 300 MB.
constexpr unsigned kMostWorkers = 8;

void ProduceAll(const fs::path& folder) {
  const std::vector<DemoFilm>& films = Programme();
  // The long jobs first, so that no core is left with one at the end.
  std::vector<int> order(films.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_partition(order.begin(), order.end(), [&](int i) {
    return films[i].layout != Layout::Mono || films[i].hasCredits;
  });

  std::atomic<std::size_t> taken = 0;
  std::atomic<int> done = 0;
  const auto work = [&] {
    for (std::size_t next = taken++; next < films.size(); next = taken++) {
      const DemoFilm& film = films[order[next]];
      Produce(film, order[next] + 1, folder / film.name);
      fmt::print(stderr, "[{}/{}] {}\n", ++done, films.size(), film.title);
    }
  };
  std::vector<std::future<void>> workers(
      std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

void Make(fs::path folder) {
  if (!folder.has_filename()) folder = folder.parent_path();
  fs::create_directories(folder.parent_path());
  // A second run waits here, until this process ends, and then finds the work done.
  flock(open(folder.parent_path().c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX);
  if (fs::exists(folder / "catalogue.json")) return;
  if (fs::exists(folder) && !fs::is_empty(folder)) {
    throw std::runtime_error(folder.native() + " holds other things; name a new folder");
  }

  fmt::print(stderr, "Making the demo films; this happens only once.\n");
  const fs::path unfinished = folder.native() + ".unfinished";
  fs::remove_all(unfinished);
  ProduceAll(unfinished);
  WriteCatalogue(unfinished);
  fs::rename(unfinished, folder);
}

}  // namespace
}  // namespace tolm::demo

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: tolm-demo FOLDER\n");
    return 2;
  }
  try {
    tolm::demo::Make(std::filesystem::absolute(argv[1]).lexically_normal());
  } catch (const std::exception& error) {
    fmt::print(stderr, "tolm-demo: {}\n", error.what());
    return 1;
  }
}
