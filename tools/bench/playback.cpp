// Measures the playing of a 4K film against ffmpeg's decoding alone, and against its projection.

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "bench/Table.h"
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

// Both films have this many frames, so they last 20 s at 30 frames/s and 10 s at 60.
constexpr int kFrames = 600;

// The noise changes with each frame and compresses badly, which keeps the encoder busy near its 30
// Mbit/s instead of leaving a film that is trivial to decode.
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

// The rate counts the whole run, ffmpeg's start included. Output goes to the null muxer, so
// nothing is encoded or written. The film and the filter are added with `One`, because either may
// hold spaces.
Result RunFfmpeg(const std::string& film, int frames, const std::string& filter) {
  const auto start = Clock::now();
  FfmpegRun run(Arguments()
                    .Words("-i")
                    .One(film)
                    .Words(fmt::format("-an -frames:v {} -vf", frames))
                    .One(filter)
                    .Words("-f null -"));
  // Must come before `PeakKilobytes`, whose figure is filled in by the wait inside `Finish`.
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
  // The texture that receives the film is also the sky's panorama, so drawing the sky projects the
  // current picture.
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
  // Zero when unpaced: every deadline below is then the start itself, which has passed, and the
  // loop never waits for it. In real time, frame 90 is due 1.5 s after the start.
  const Duration refresh(pacing == Pacing::RealTime ? 1.0 / 60 : 0);
  for (int frame = 0; player->isPlaying(); ++frame) {
    // Deadlines are counted from the start and not from the last frame, so one late frame does not
    // push back those after it.
    std::this_thread::sleep_until(start + frame * refresh);
    const auto before = texture->Version();
    media.surface.IssuePluginEvent(static_cast<int>(MediaSurface::EventType::Update));
    // An unchanged version means that no new picture has arrived. Nothing is drawn then, so
    // pictures are not counted twice as work, and the short sleep keeps the unpaced loop from
    // spinning on a core that the decoder could use.
    if (texture->Version() == before) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    // The head turns a step with each new picture, so no two successive frames are drawn from the
    // same direction.
    Input::Next().head = Euler(0, static_cast<float>(texture->Version()), 0);
    engine.RunFrame(refresh.count(), [&](const DrawList& list) { window.Draw(list); });
    window.Show();
  }
  const auto counts = media.surface.TakeCounts();
  // `RUSAGE_SELF` leaves out the ffmpeg children, but its peak belongs to the whole process and
  // never falls between calls.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {counts.shown / Duration(Clock::now() - start).count(), usage.ru_maxrss / 1024.0,
          counts.dropped};
}

void Measure() {
  const TempFolder folder;
  bench::Progress("Playback: making two 3840x1920 films of 30 Mbit/s, at 30 and 60 frames/s");
  const std::string film = MakeFilm(folder / "30.mp4", 30);
  const std::string fastFilm = MakeFilm(folder / "60.mp4", 60);

  bench::Progress("Playback: decoding with ffmpeg, then projecting with its v360 filter");
  const Result decoding = RunFfmpeg(film, kFrames, "null");
  const Result projecting =
      RunFfmpeg(film, kFrames / 5,
                "sendcmd=c='0-99 [expr] v360 yaw 1',v360=e:flat:w=1280:h=720:h_fov=110:v_fov=78");
  bench::Progress("Playback: playing as fast as it can, then in real time at 60 frames/s");
  // This run comes first because its memory is the one reported; after the real-time run, the
  // process's peak could include that one too.
  const Result playing = RunPlayer(film, Pacing::Unpaced, folder);
  const Result realTime = RunPlayer(fastFilm, Pacing::RealTime, folder);

  using bench::Line;
  const bench::Amount rate{playing.framesPerSecond, "frames/s"};
  Line("playing 4K in 1280x720: against ffmpeg decoding", rate,
       {decoding.framesPerSecond, "frames/s"}, bench::AtLeastTimes(0.7));
  Line("playing 4K: against ffmpeg's v360, yaw turning", rate,
       {projecting.framesPerSecond, "frames/s"}, bench::AtLeastTimes(2.5));
  Line("playing 4K, peak memory: against decoding alone", {playing.megabytes, "MiB"},
       {decoding.megabytes, "MiB"}, bench::AtMostTimes(1.7));
  // The target is a share of the film's frames: under 0.01 of 600 is fewer than 6.
  Line("4K at 60 frames/s in real time: frames dropped",
       {static_cast<double>(realTime.dropped), "dropped"}, {static_cast<double>(kFrames), "frames"},
       bench::UnderTimes(0.01));
}

}  // namespace
}  // namespace tolm

int main() try { tolm::Measure(); } catch (const std::exception& error) {
  fmt::print(stderr, "bench-playback: {}\n", error.what());
  return 1;
}
