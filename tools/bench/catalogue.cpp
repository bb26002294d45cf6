// Measures downloads against curl, and the loading of a large catalogue against a small one.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench/Table.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "desktop/content/CatalogueServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/io/Files.h"
#include "support/FakeCatalogue.h"
#include "support/TempFolder.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The ids also name the folders in the films' addresses: the curl command builds its path from
// `kLargeFilm`.
constexpr int kSmallFilm = 1;
constexpr int kLargeFilm = 2;
constexpr int kCheckedFilm = 3;
constexpr int kRounds = 3;
// Must agree with the `1 << 30` bytes given to the two large films in `Serve`, or the rates come
// out wrong.
constexpr double kMebibytes = 1024;  ///< In the large films.

/// The server runs in a process of its own, so that its films do not count as our memory.
class ServerProcess {
 public:
  ServerProcess() {
    // The pipe must exist before the fork, so that both processes hold its ends.
    if (pipe(lifeline) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
      Serve();
      // Leaves without running destructors or exit handlers, which belong to the parent, and
      // without flushing output buffers copied by the fork.
      _exit(0);
    }
    while (!exists(folder / "origin")) std::this_thread::sleep_for(10ms);
    origin = ReadFile(folder / "origin").value();
  }

  ~ServerProcess() {
    // Closing the last write end makes the child's `read` return, `Serve` ends, and the wait then
    // collects the process.
    close(lifeline[1]);
    waitpid(child, nullptr, 0);
  }

  std::string origin;

 private:
  void Serve() {
    // The child must drop its own copy of the write end; while it held one, its `read` would never
    // see the end of the pipe.
    close(lifeline[1]);
    FileServer server;
    TestCatalogue tiles;
    for (int id = 1; id <= 2000; ++id) {
      TestFilm& film = tiles.Add(id, 1);
      film.thumbnail = "\x89PNG" + Noise(20'000, id);
      film.patch = fmt::format(R"({{"description": "{}"}})", std::string(300, 'x'));
      if (id == 24 || id == 2000) server.Put(fmt::format("/{}.json", id), tiles.Json());
    }
    tiles.Publish(server);

    TestCatalogue films;
    films.Add(kSmallFilm, 64 << 20);
    films.Add(kLargeFilm, 1 << 30).withChecks = false;
    films.Add(kCheckedFilm, 1 << 30);
    server.Put("/catalogue.json", films.Json());
    // The videos come to over 2 GiB, and the move lets the server take each one over without a
    // copy.
    for (TestFilm& film : films.films) server.Put(film.VideoPath(), std::move(film.video));

    // Comes after all the content is in place, because the parent's constructor takes this file's
    // appearance as the sign that the server is ready.
    ReplaceFile(folder / "origin", server.Url());
    // Returns when the parent ends, however that comes about.
    char byte = 0;
    [[maybe_unused]] const auto ended = read(lifeline[0], &byte, 1);
  }

  TempFolder folder;
  int lifeline[2] = {};
  pid_t child = 0;
};

/// The catalogue's part of the app, from its start until the films are there.
class App {
 public:
  // Returns only once the loader has films, so timing the construction times the load.
  App(const TempFolder& home, const std::string& catalogue)
      : engine({.data = home / "data", .cache = home / "cache"}) {
    ProvideCatalogueServices({.chosen = catalogue}, std::make_shared<NetworkAccess>());
    FakeCatalogue::BuildObjects();
    RunUntil([] { return !KavrinContentLoader::Instance->MContent.empty(); });
  }

  void Download(int id) {
    KavrinContentLoader::Instance->DownloadContent(id);
    RunUntil([] { return Downloader::GetNumberOfCurrentlyDownloadingItems() == 0; });
    // A count of zero does not tell how the download ended, so the film itself is checked.
    if (!KavrinContentLoader::Instance->checkWrapperIsLocal(id))
      throw std::runtime_error("the download failed");
  }

  // Tests the condition before each frame, so one that already holds runs none. After five minutes
  // it throws, which ends the benchmark with an error instead of hanging.
  void RunUntil(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + 5min;
    for (; !condition(); std::this_thread::sleep_for(1ms)) {
      if (Clock::now() > deadline) throw std::runtime_error("the app does not get on");
      engine.RunFrame(0.001);
    }
  }

 private:
  Engine engine;
};

double Timed(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first call is one of the rounds, so `kRounds` of 3 means three measurements in all.
double Best(const std::function<double()>& measure) {
  double best = measure();
  for (int i = 1; i < kRounds; ++i) best = std::min(best, measure());
  return best;
}

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB, so 204800 becomes 200 MiB. It is the highest use since the process
  // began and never falls, and `RUSAGE_SELF` leaves out the server and curl.
  return usage.ru_maxrss >> 10;
}

void MeasureDownloads(const std::string& origin) {
  // Each call gets an empty home and a new app, so no round finds an earlier one's file. Starting
  // the app is outside the timed part.
  const auto download = [&](int id) {
    const TempFolder home;
    App app(home, origin + "/catalogue.json");
    return Timed([&] { app.Download(id); });
  };
  bench::Progress("Downloads: 1 GiB with curl and sync, best of {}", kRounds);
  const double reference = Best([&] {
    const TempFolder home;
    // The sync makes curl's time include getting the data to disk, and `-f` turns an HTTP error
    // into a failing exit code.
    const std::string command =
        fmt::format("curl -sf --noproxy '*' -o '{0}' {1}/{2}/film.mp4 && sync '{0}'",
                    (home / "film").native(), origin, kLargeFilm);
    return Timed([&] {
      if (std::system(command.c_str()) != 0) throw std::runtime_error("curl failed");
    });
  });

  // The small film must go first: after a large one, the peak could no longer show what the small
  // one needs. Its time is not used.
  download(kSmallFilm);
  const long smallPeak = PeakMebibytes();
  for (const int id : {kLargeFilm, kCheckedFilm}) {
    const bool checked = id == kCheckedFilm;
    bench::Progress("Downloads: 1 GiB{} in the app, best of {}", checked ? " with its SHA-256" : "",
                    kRounds);
    const double seconds = Best([&] { return download(id); });
    // Seconds become rates, so higher is better: 4 s against curl's 2 s is 256 against 512 MiB/s,
    // a ratio of 0.5, which misses 0.8.
    bench::Line(checked ? "download with SHA-256: 1 GiB against curl"
                        : "download: 1 GiB against curl -o and sync",
                {kMebibytes / seconds, "MiB/s"}, {kMebibytes / reference, "MiB/s"},
                bench::AtLeastTimes(0.8));
  }
  // By now the peak covers every round of both large films. With 200 MiB after the small film, 210
  // meets the target and 220 misses it.
  bench::Line("download's peak memory: 1 GiB against 64 MiB",
              {static_cast<double>(PeakMebibytes()), "MiB"},
              {static_cast<double>(smallPeak), "MiB"}, bench::AtMostMore({16, "MiB"}));
}

double WarmLoadSeconds(const std::string& origin, int films) {
  const TempFolder home;
  const std::string catalogue = fmt::format("{}/{}.json", origin, films);
  // Fills the cache before anything is timed. This app is gone at the end of the statement, so it
  // does not run beside the measured ones.
  App(home, catalogue).RunUntil([] {
    return std::ranges::none_of(KavrinContentLoader::Instance->MContent, [](const auto& film) {
      return std::filesystem::is_symlink(film->imagesDict.at(ImageType::MAIN));
    });
  });
  return Best([&] {
    // Declared outside the timed work so that tearing the app down is not counted; it is still
    // destroyed before the next round starts.
    std::optional<App> app;
    return Timed([&] { app.emplace(home, catalogue); });
  });
}

}  // namespace
}  // namespace tolm

int main() try {
  using namespace tolm;
  bench::Progress("Downloads: serving films of 64 MiB and 1 GiB, and 2,000 films' records");
  const ServerProcess server;
  // Runs before the catalogue loads, whose memory would otherwise already be part of the peak it
  // compares.
  MeasureDownloads(server.origin);
  bench::Progress("Catalogue: loading 2,000 films and 24 with a warm cache, best of {}", kRounds);
  const double large = WarmLoadSeconds(server.origin, 2000);
  bench::Line("catalogue, warm cache: 2,000 films against 24", {large * 1000, "ms"},
              {WarmLoadSeconds(server.origin, 24) * 1000, "ms"},
              bench::None("none: part of start"));
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-catalogue: {}\n", error.what());
  return 1;
}
