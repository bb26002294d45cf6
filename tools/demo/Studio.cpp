/*
 * Turns a `DemoFilm` into finished files by drawing its scenery and piping raw frames to ffmpeg.
 * `Produce` builds one `Scenery` per eye, photographs the first, and shoots one loop of motion,
 * plus a second loop with the title if the film has credits. `Edit` then strings the loops
 * together without encoding the pictures again, which works because both come from `Shoot` with
 * the same settings. Intermediate files live in a workshop folder that is removed at the end.
 */
#include "demo/Studio.h"

#include <fmt/format.h>

#include <fstream>

#include "demo/FfmpegRun.h"
#include "demo/Soundtrack.h"
#include "demo/scenery/Signs.h"

namespace tolm::demo {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 24;

// These options describe the input, so they must come before any output options. Cairo's pixels
// lie in memory as blue, green, red and alpha on a little-endian machine, and `bgr0` ignores the
// last byte.
Arguments FromPixels(int width, int height) {
  return Arguments().Words(
      fmt::format("-f rawvideo -pixel_format bgr0 -video_size {}x{} -framerate {} -i -", width,
                  height, kFramesPerSecond));
}

void Photograph(const Scenery& scenery, vec2 view, const fs::path& folder) {
  Panorama frame;
  scenery.Draw(frame, 0);
  // One input feeds two outputs, and the options before each file name apply to that file alone.
  // The thumbnail is a flat view 90 degrees wide; at 972 by 512 pixels that makes 55.5 degrees of
  // height, so its pixels stay square.
  FfmpegRun run(
      FromPixels(Panorama::kWidth, Panorama::kHeight)
          .Words("-pix_fmt yuvj420p -q:v 2 -update 1")
          .One(folder / "still.jpg")
          .Words(fmt::format(
              "-vf v360=e:flat:w=972:h=512:h_fov=90:v_fov=55.5:yaw={}:pitch={}:interp=lanczos",
              view.x, view.y))
          .Words("-pix_fmt yuvj444p -q:v 2 -update 1")
          .One(folder / "thumb.jpg"));
  run.Write(frame.Bytes());
  run.Finish();
}

/// Films one loop of the scenery's motion.
void Shoot(const std::vector<Scenery>& eyes, Layout layout, const fs::path& file) {
  // The picture must hold exactly as many panoramas as there are eyes, or the bytes written would
  // not add up to whole frames.
  const int across = layout == Layout::LeftRight ? 2 : 1;
  const int down = layout == Layout::TopBottom ? 2 : 1;
  // The quick scaler knows BT.601 only, so the film says that this is what it is.
  FfmpegRun run(FromPixels(Panorama::kWidth * across, Panorama::kHeight * down)
                    .Words("-sws_flags fast_bilinear -pix_fmt yuv420p -colorspace smpte170m")
                    .Words("-c:v libx264 -preset superfast -bf 0 -crf 24 -aq-mode 3 -mbtree 1 "
                           "-rc-lookahead 6 -threads 2")
                    .One(file));
  std::vector<Panorama> frames(eyes.size());
  constexpr int kFrames = kLoopSeconds * kFramesPerSecond;
  for (int i = 0; i < kFrames; ++i) {
    for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
      // The phase stops one frame short of 1, because phase 1 looks like phase 0 and would show
      // twice when the loop repeats.
      eyes[eye].Draw(frames[eye], static_cast<float>(i) / kFrames);
    }
    // Side by side, the eyes take turns row by row.
    const std::size_t size = frames[0].Bytes().size();
    // Top and bottom needs whole panoramas one after the other, so a turn is a full frame. Side by
    // side, a turn is one row of one eye.
    const std::size_t turn = across == 2 ? size / Panorama::kHeight : size;
    for (std::size_t at = 0; at < size; at += turn) {
      for (const Panorama& frame : frames) run.Write(frame.Bytes().subspan(at, turn));
    }
  }
  run.Finish();
}

void AddCredits(Scenery& scenery, const std::string& title) {
  // The sign hangs about 33 degrees up. Its up vector is a quarter turn further, at right angles
  // to the facing, so the text leans to face the viewer squarely.
  AddSign(scenery, Direction(0, 0.58f), Direction(0, 0.58f + kPi / 2),
          fmt::format("<span font='Inter Semi-Bold 64px'>{}</span>\n"
                      "<span font='Inter 32px'>Pictures and music computed on this machine</span>",
                      title));
}

/// Repeats the loops to the film's length, and adds the sound.
void Edit(const DemoFilm& film, const std::vector<fs::path>& sound, const fs::path& workshop,
          const fs::path& folder) {
  // The names in the list are relative, and ffmpeg looks for them beside the list itself.
  std::ofstream reels(workshop / "reels.txt");
  for (int second = 0; second < kFilmSeconds; second += kLoopSeconds) {
    reels << (film.hasCredits && second >= kCreditsStart ? "file credits.mp4\n"
                                                         : "file loop.mp4\n");
  }
  // Closing writes out what is still buffered, before ffmpeg reads the list.
  reels.close();

  constexpr const char* kAac = "-c:a aac -aac_coder fast -b:a 128k";
  Arguments edit;
  edit.Words("-f concat -i").One(workshop / "reels.txt");
  // External sound goes into files of its own, named by heading: index 3 becomes 270.m4a. The film
  // itself then stays silent.
  if (film.audio == Audio::External) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
      FfmpegRun(Arguments().Words("-i").One(sound[i]).Words(kAac).One(
                    folder / fmt::format("{}.m4a", 90 * i)))
          .Finish();
    }
  } else {
    // AAC would take one of eight channels for the subwoofer's, and muffle it.
    edit.Words("-i").One(sound[0]).Words(
        film.audio == Audio::Stereo ? kAac
                                    : "-c:a libopus -mapping_family 255 -compression_level 3");
  }
  FfmpegRun(edit.Words("-c:v copy -movflags +faststart").One(folder / "film.mp4")).Finish();
}

}  // namespace

void Produce(const DemoFilm& film, int id, const fs::path& folder) {
  const fs::path workshop = folder / "workshop";
  fs::create_directories(workshop);

  std::vector<Scenery> eyes;
  for (float eye : film.layout == Layout::Mono ? std::vector{0.0f} : std::vector{-1.0f, 1.0f}) {
    // The left eye comes first and so ends up on top or on the left. A place must not keep the
    // reference it gets, since adding the second eye may move the first.
    film.place(eyes.emplace_back(eye));
  }
  Photograph(eyes.front(), film.thumbnailView, folder);
  // The plain loop and the photographs have to be done before `AddCredits`, which changes the
  // sceneries for good.
  Shoot(eyes, film.layout, workshop / "loop.mp4");
  if (film.hasCredits) {
    for (Scenery& scenery : eyes) AddCredits(scenery, film.title);
    Shoot(eyes, film.layout, workshop / "credits.mp4");
  }
  Edit(film, RecordSoundtrack(film, id, workshop), workshop, folder);
  fs::remove_all(workshop);
}

}  // namespace tolm::demo
