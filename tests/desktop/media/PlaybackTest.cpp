/*
 * Plays short generated films and compares the states, position, frames and sound that come out
 * with what each film's recipe makes predictable. A numbered film tells through the luma on the
 * surface which frame is shown. Playback runs beside the test, so the tests wait for a state's
 * text or for a condition before they check values. The later tests measure what released players
 * leave behind and how frames are shown without pacing.
 */
#include <malloc.h>

#include <filesystem>

#include "MediaTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Each frame's luma is its number, at 25 frames a second with a key frame every two seconds.
FilmRecipe Numbered(double seconds) {
  // A threshold of 0 keeps x264 from adding key frames at scene cuts, and the low `qp` keeps the
  // luma exact enough to be read back. Eight bits of luma tell 256 frames apart; 8 seconds need
  // 200, numbered 0 to 199.
  return {.seconds = seconds,
          .picture = "color=s=64x32:r=25,geq=lum=N:cb=128:cr=128",
          .videoCodec = "libx264 -qp 1 -g 50 -sc_threshold 0"};
}

using PlaybackTest = MediaTest;

TEST_F(PlaybackTest, AFilmGoesThroughItsStatesAndAccountsForEveryFrame) {
  Play(Numbered(1).Make(folder / "film.mp4"));
  EXPECT_TRUE(player->isPlaying());
  ASSERT_TRUE(Reaches("true,6"));
  // The first message may have been posted before `start`; a busy machine may add a stall.
  EXPECT_THAT(std::vector(watcher->states.begin(), watcher->states.begin() + 3),
              ElementsAre(testing::EndsWith(",8"), testing::EndsWith(",0"), "true,2"));
  EXPECT_THAT(watcher->size, StartsWith("64,32,"));
  EXPECT_NEAR(player->getDuration(), 1000, 30);
  EXPECT_NEAR(player->getCurrentPosition(), 1000, 30);
  EXPECT_FALSE(player->isPlaying());
  // Frames count from 0, so 24 is the last of 25. Frames may be dropped, so only the sum below is
  // fixed.
  ASSERT_TRUE(RunUntil([&] { return Luma() == 24; }));
  const auto counts = media->surface.TakeCounts();
  EXPECT_EQ(counts.shown + counts.dropped, 25);

  SeekTo(800);
  EXPECT_TRUE(Reaches("true,6"));
}

TEST_F(PlaybackTest, ASeekLandsOnItsFrameAlsoWhilePaused) {
  for (const char* name : {"film.mp4", "film.mkv"}) {
    SCOPED_TRACE(name);
    Open(Numbered(8).Make(folder / name));
    ASSERT_TRUE(Reaches("false,0"));
    // Matroska starts the picture one block of sound late.
    for (const auto& [milliseconds, frame] :
         {std::pair{5030, 125}, {1990, 49}, {0, 0}, {99000, 199}}) {
      // The next seek overtakes this one and must win. A frame lasts 40 ms, so 5030 falls in frame
      // 125 (5000 to 5040) and 1990 in frame 49, just before the key frame 50; 99000 lies past the
      // end and gives the last frame.
      player->seekTo(3000);
      SeekTo(milliseconds);
      if (milliseconds < 8000) {
        EXPECT_EQ(player->getCurrentPosition(), milliseconds);
      }
      ASSERT_TRUE(Reaches("false,0"));
      // Copied: the clang that clang-tidy uses cannot capture a structured binding.
      EXPECT_TRUE(RunUntil([&, frame = frame] { return Luma() == frame; }))
          << Luma() << " is not " << frame;
      EXPECT_NEAR(player->getCurrentPosition(), std::min(milliseconds, 8000), 50);
    }
    player->start();
    EXPECT_TRUE(Reaches("true,6"));
  }
}

TEST_F(PlaybackTest, APauseHoldsTheClockAndLoopingStartsOver) {
  Play(Numbered(8).Make(folder / "film.mp4"));
  ASSERT_TRUE(RunUntil([&] { return player->getCurrentPosition() > 200; }));
  player->pause();
  ASSERT_TRUE(RunUntil([&] { return Saw("false,3") || Saw("false,0"); }));
  // Taken after the pause is reported, because the position may still move until then.
  const int paused = player->getCurrentPosition();
  media->audio.StartRecording();
  ASSERT_TRUE(RunUntil([&] { return media->audio.RecordedSeconds() > 0.2; }));
  EXPECT_EQ(player->getCurrentPosition(), paused);
  EXPECT_EQ(media->audio.StopRecording().back(), 0);

  player->setLooping(true);
  SeekTo(7900);
  player->start();
  // The seek went to 100 ms before the end, so a position below 4000 means that the film has
  // started over.
  EXPECT_TRUE(RunUntil([&] { return player->getCurrentPosition() < 4000; }));
  EXPECT_FALSE(Saw("true,6"));
}

TEST_F(PlaybackTest, PictureAndSoundOfDifferentLengthsBothPlayOut) {
  for (const FilmRecipe& film : {FilmRecipe{.seconds = 1, .sound = "sine=d=0.2"},
                                 FilmRecipe{.seconds = 1, .picture = "testsrc2=s=64x32:d=0.2"}}) {
    Play(film.Make(folder / "film.mp4"));
    ASSERT_TRUE(Reaches("true,6"));
    EXPECT_NEAR(player->getCurrentPosition(), 1000, 50);
  }
}

TEST_F(PlaybackTest, FiftyFilmsLeaveNoThreadsFilesOrMemoryBehind) {
  const std::string film = FilmRecipe{.picture = "testsrc2=s=640x320"}.Make(folder / "film.mp4");
  const auto count = [](const char* path) {
    // Listing `/proc/self/fd` opens a descriptor of its own, which is in both counts and so
    // cancels out.
    return std::distance(std::filesystem::directory_iterator(path), {});
  };
  const auto threads = count("/proc/self/task");
  const auto files = count("/proc/self/fd");
  const auto memoryAfter = [&](int films) {
    for (int i = 0; i < films; ++i) {
      Play(film);
      // Every other film is left while it is still being opened.
      EXPECT_TRUE(i % 2 || Reaches("true,2"));
    }
    player->release();
    EXPECT_TRUE(WaitUntil([&] { return count("/proc/self/task") == threads; }));
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
  };
  const double memory = memoryAfter(4);
  // The first four films pay for what is allocated once. One leaked luma plane a film would be 640
  // * 320 = 204800 bytes, over 10 MB in 50 films.
  EXPECT_LT(memoryAfter(50) - memory, 1e6);
  EXPECT_EQ(count("/proc/self/fd"), files);
}

class UnpacedTest : public MediaTest {
 protected:
  UnpacedTest() : MediaTest({.pacing = Pacing::Unpaced}) {}
};

TEST_F(UnpacedTest, ShowsEveryFrameWithoutWaitingForItsTime) {
  // One frame every three seconds makes 200 in 600 seconds, which would take ten minutes at their
  // own times.
  Play(FilmRecipe{.seconds = 600, .picture = "testsrc2=s=64x32:r=1/3", .sound = ""}.Make(
      folder / "film.mp4"));
  ASSERT_TRUE(Reaches("true,6"));
  const auto counts = media->surface.TakeCounts();
  EXPECT_EQ(counts.shown, 200);
  EXPECT_EQ(counts.dropped, 0);
}

}  // namespace
}  // namespace tolm
