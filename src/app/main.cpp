/*
 * Starts the desktop program: it locks the data folder, installs signal handlers and runs a frame
 * loop until a signal or the app asks it to stop. `Run` owns the window and the engine and
 * provides the services that scenes use. Two flags outlive it: `interrupted`, set by the handlers,
 * and `restartWanted`, which `main` reads after `Run` has returned.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "app/Options.h"
#include "desktop/content/CatalogueServices.h"
#include "desktop/net/CurlHttpClient.h"
#include "desktop/pictures/Pictures.h"
#include "desktop/text/PangoTextShaper.h"
#include "desktop/window/Controls.h"
#include "desktop/window/DesktopActivity.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/input/Headset.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/SceneList.h"

namespace tolm {
namespace {

std::atomic<bool> interrupted = false;
bool restartWanted = false;

/// The lock lasts as long as the process.
bool Lock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // If `open` fails it gives -1, on which `flock` fails as well, so both cases answer false. The
  // descriptor is left open on purpose to hold the lock, and `O_CLOEXEC` drops it at a restart.
  return flock(open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600),
               LOCK_EX | LOCK_NB) == 0;
}

void Run(const Options& options) {
  using Clock = std::chrono::steady_clock;
  using Span = std::chrono::duration<double>;
  // Declared before the engine, so the window is destroyed after it.
  Window window(options.window);
  Engine engine(options.folders, {.language = options.language});
  Provide<PictureDecoder, DesktopPictureDecoder>();
  Provide<TextShaper, PangoTextShaper>();
  Controls& controls = Provide<HeadsetRecenterHelper, Controls>();
  Provide<HostActivity, DesktopActivity>(window, options.link, restartWanted);
  // Shared by the HTTP client and the catalogue services, so both work with the same
  // `NetworkAccess`.
  const auto access = std::make_shared<NetworkAccess>();
  Provide<HttpClient, CurlHttpClient>(access);
  ProvideCatalogueServices({.chosen = options.catalogue}, access);
  RegisterScenes();
  Scenes::Load(Scenes::NameOf(0));

  for (auto last = Clock::now(); !interrupted && !Application::IsQuitting();) {
    const auto now = Clock::now();
    controls.ReadMouseAndKeys(engine, window.GetViewport());
    controls.Publish();
    // The time passed in runs from the start of the last frame to the start of this one, sleep
    // included. The first frame gets almost 0.
    engine.RunFrame(Span(now - last).count(), [&](const DrawList& list) { window.Draw(list); });
    window.Show();
    last = now;
    const int wanted = Application::Pacing().targetFrameRate;
    // Measured from the frame's start, so work counts towards the interval: at 50 frames per
    // second, 5 ms of work leaves 15 ms of sleep. A late frame does not sleep, and a target of 0
    // or less falls back to the headset's rate.
    std::this_thread::sleep_until(now + Span(1.0 / (wanted > 0 ? wanted : Headset::refreshRate)));
  }
}

}  // namespace
}  // namespace tolm

int main(int argc, char** argv) {
  const auto options = tolm::Options::Parse(argc, argv);
  if (!tolm::Lock(options.folders.data)) {
    fmt::print(stderr,
               "tolm: {} is in use or cannot be written; close the other Tolm or give another "
               "--data-dir\n",
               options.folders.data.native());
    return 2;
  }
  // The handler only sets an atomic flag; the loop sees it before its next frame.
  for (const int number : {SIGINT, SIGTERM})
    std::signal(number, [](int) { tolm::interrupted = true; });
  std::signal(SIGPIPE, SIG_IGN);
  try {
    tolm::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tolm: {}\n", error.what());
    return 1;
  }
  if (!tolm::restartWanted) return 0;
  // Returns only when it fails. By now `Run` has destroyed the window and the engine.
  execvp(argv[0], argv);
  fmt::print(stderr, "tolm: the restart failed; start Tolm again\n");
  return 1;
}
