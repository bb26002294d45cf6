// Measures the playing of a 4K film against ffmpeg's decoding alone, and against its projection.

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "demo/FfmpegRun.h"
#include "desktop/media/MediaServices.h"
#include "desktop/window/Window.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/input/Input.h"
#include "support/FilmRecipe.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kFrames = 600;

std::string MakeFilm(const std::filesystem::path& path, int rate) {
  return FilmRecipe{
      .seconds = static_cast<double>(kFrames) / rate,
      .picture = fmt::format("testsrc2=s=1920x960:r={},noise=alls=12:allf=t,scale=3840:1920", rate),
      .videoCodec = "libx264 -preset veryfast -pix_fmt yuv420p -b:v 30M -maxrate 30M -bufsize 30M"}
      .Make(path);
}

struct Result {
  double framesPerSecond = 0;
  double megabytes = 0;
  int dropped = 0;
};

Result RunFfmpeg(const std::string& film, int frames, const std::string& filter) {
  const auto start = Clock::now();
  FfmpegRun run(Arguments()
                    .Words("-i")
                    .One(film)
                    .Words(fmt::format("-an -frames:v {} -vf", frames))
                    .One(filter)
                    .Words("-f null -"));
  run.Finish();
  return {frames / Duration(Clock::now() - start).count(), run.PeakKilobytes() / 1024.0};
}

/// Plays the film in a 1280 by 720 view with the head turning.
Result RunPlayer(const std::string& film, Pacing pacing, const TempFolder& folder) {
  Engine engine({.data = folder / "data", .cache = folder / "cache"});
  Window window({.offscreen = true});
  MediaServices media(
      {.audio = std::make_shared<AudioDevice>(AudioDevice::Output::Loopback), .pacing = pacing});
  media.surface.Init();
  const TexturePtr texture = media.surface.GetNativeTexture();
  Sky::Set(Material::Make("Panorama",
                          {{"_MainTex", texture}, {"_Tint", Color(0.5f)}, {"_Exposure", 1.0f}}));
  SceneObject::Instantiate([](SceneObject& object) { object.Add<Camera>(); });

  const auto start = Clock::now();
  const auto player = media.players.create("LOCAL", "STEREO");
  player->setSurface(media.surface.GetObject());
  player->setDataSource(film);
  player->prepare();
  player->start();
  const Duration refresh(pacing == Pacing::RealTime ? 1.0 / 60 : 0);
  for (int frame = 0; player->isPlaying(); ++frame) {
    std::this_thread::sleep_until(start + frame * refresh);
    const auto before = texture->Version();
    media.surface.IssuePluginEvent(static_cast<int>(MediaSurface::EventType::Update));
    if (texture->Version() == before) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    Input::Next().head = Euler(0, static_cast<float>(texture->Version()), 0);
    engine.RunFrame(refresh.count(), [&](const DrawList& list) { window.Draw(list); });
    window.Show();
  }
  const auto counts = media.surface.TakeCounts();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {counts.shown / Duration(Clock::now() - start).count(), usage.ru_maxrss / 1024.0,
          counts.dropped};
}

void Measure() {
  const TempFolder folder;
  fmt::print("Playback: making two 3840x1920 films of 30 Mbit/s\n");
  const std::string film = MakeFilm(folder / "30.mp4", 30);
  const std::string fastFilm = MakeFilm(folder / "60.mp4", 60);

  const Result decoding = RunFfmpeg(film, kFrames, "null");
  const Result projecting =
      RunFfmpeg(film, kFrames / 5,
                "sendcmd=c='0-99 [expr] v360 yaw 1',v360=e:flat:w=1280:h=720:h_fov=110:v_fov=78");
  const Result playing = RunPlayer(film, Pacing::Unpaced, folder);
  const Result realTime = RunPlayer(fastFilm, Pacing::RealTime, folder);

  const auto compare = [](const char* what, double ours, double reference, const char* target) {
    fmt::print("  {:<36}{:6.0f} against {:4.0f}: {:.2f} ({})\n", what, ours, reference,
               ours / reference, target);
  };
  compare("frames/s, against decoding alone", playing.framesPerSecond, decoding.framesPerSecond,
          "at least 0.70");
  compare("frames/s, against the v360 filter", playing.framesPerSecond, projecting.framesPerSecond,
          "at least 2.5");
  compare("peak MB, against decoding alone", playing.megabytes, decoding.megabytes, "at most 1.7");
  fmt::print("  dropped at 60 frames/s: {} of {} (under 1 %)\n", realTime.dropped, kFrames);
}

}  // namespace
}  // namespace tolm

int main() { tolm::Measure(); }
