/*
 * Generated films are played into the loopback sound device, and the tests measure what it has
 * mixed. Where channels must be told apart, each carries a tone of its own, to be looked for by
 * frequency and ear; for direction, the loudness of the two ears is compared. HearFacing sets the
 * head's angle, waits for sound mixed after the turn and then records. The last test instead times
 * the flashes of a picture against the beeps of its sound.
 */
#include <cmath>

#include "MediaTest.h"
#include "support/Hearing.h"

namespace tolm {
namespace {

class FilmSoundTest : public MediaTest {
 protected:
  /// Listens again if a busy machine made the film stall meanwhile.
  Heard HearFacing(float degreesRight, float degreesDown = 0) {
    player->setLooping(true);
    // The player's first angle grows to the left, hence the minus; the second grows downwards, so
    // -90 looks straight up.
    player->setAudioAngle(glm::radians(-degreesRight), glm::radians(degreesDown));
    for (;;) {
      const int turnedAt = player->getCurrentPosition();
      // Recording starts only when the film has moved on by more than 60 ms, past sound mixed for
      // the old angle. The distance is absolute because a looping film may jump back to its start.
      EXPECT_TRUE(RunUntil([&] { return std::abs(player->getCurrentPosition() - turnedAt) > 60; }));
      const std::size_t messages = watcher->states.size();
      const bool wasStalled = messages == 0 || watcher->states.back() == "true,8";
      Heard heard = Listen(media->audio);
      RunFrames();
      // A recording counts only if the film was not buffering before it and no state message came
      // during it. A failure also ends the loop, which could otherwise go on for ever.
      if (HasFailure() || (!wasStalled && watcher->states.size() == messages)) return heard;
    }
  }
};

TEST_F(FilmSoundTest, StereoStaysAsItIsWhereverTheHeadTurns) {
  Play(FilmRecipe{.seconds = 20,
                  .sound = "aevalsrc=0.4*sin(2*PI*400*t)|0.2*sin(2*PI*1000*t):s=44100"}
           .Make(folder / "film.mp4"));
  const Heard heard = HearFacing(90);
  EXPECT_NEAR(heard.Tone(400, 0), 0.4, 0.02);
  EXPECT_NEAR(heard.Tone(1000, 1), 0.2, 0.02);
  EXPECT_LT(heard.Tone(400, 1) + heard.Tone(1000, 0), 0.01);
}

TEST_F(FilmSoundTest, AnAmbisonicSourceStaysPutWhenTheHeadTurns) {
  const auto playNoiseFrom = [&](const std::string& channel) {
    // The noise goes into channel 0, which has no direction, and into one directional channel,
    // while the other two stay silent. FLAC loses nothing, so the balance between the channels
    // reaches the player intact.
    Play(FilmRecipe{.seconds = 20,
                    .sound = "anoisesrc=a=0.2:r=48000,pan=4.0|c0=c0|" + channel + "=c0",
                    .audioCodec = "flac"}
             .Make(folder / (channel + ".mkv")),
         "AMBISONIC");
  };
  const auto leftOverRight = [&](float yaw, float pitch = 0) {
    const Heard heard = HearFacing(yaw, pitch);
    return heard.Left() / heard.Right();
  };
  playNoiseFrom("c3");  // Ahead.
  EXPECT_NEAR(leftOverRight(0), 1, 0.15);
  // With the head turned 90 degrees to the right, what was ahead is at the left ear; at 270
  // degrees the limit is mirrored.
  EXPECT_GT(leftOverRight(90), 1.8);
  EXPECT_LT(leftOverRight(270), 1 / 1.8);

  playNoiseFrom("c1");  // On the left.
  // Tilting the head turns it about the line through both ears, so a source on the left stays
  // there.
  EXPECT_GT(leftOverRight(0, 40), 1.8);
  EXPECT_LT(leftOverRight(180), 1 / 1.8);

  // What is overhead sounds like what was ahead to somebody who looks straight up.
  playNoiseFrom("c3");
  const double ahead = HearFacing(0).Left();
  playNoiseFrom("c2");
  const double lookingUp = HearFacing(0, -90).Left();
  // Looking down puts the overhead source behind, so looking up must come closer to the level
  // heard from ahead.
  EXPECT_LT(std::abs(lookingUp - ahead), std::abs(HearFacing(0, 90).Left() - ahead));
}

TEST_F(FilmSoundTest, FourDirectionsPlayEachQuartersTrackAtEqualPower) {
  const auto hertz = [](int quarter) { return 400 + 200 * quarter; };
  std::vector<std::string> pairs;
  std::vector<std::string> streams;
  std::vector<std::string> tracks;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The quarters have 400, 600, 800 and 1000 Hz. The left side is three times as loud as the
    // right, so swapped sides would show.
    pairs.push_back(fmt::format("0.3*sin(2*PI*{0}*t)|0.1*sin(2*PI*{0}*t)", hertz(quarter)));
    streams.push_back("aevalsrc=" + pairs.back() + ":s=48000");
    tracks.push_back(FilmRecipe{.seconds = 12, .picture = "", .sound = streams.back()}.Make(
        folder / fmt::format("{}.m4a", quarter)));
  }
  const FilmRecipe eightChannels{.seconds = 12,
                                 .sound = fmt::format("aevalsrc={}:s=48000", fmt::join(pairs, "|")),
                                 .audioCodec = "libopus -mapping_family 255"};
  const FilmRecipe fourStreams{.seconds = 12, .sound = fmt::format("{}", fmt::join(streams, ";"))};

  const auto check = [&](const char* kind) {
    SCOPED_TRACE(kind);
    for (float facing : {0, 90, 180, 270, 30, -45}) {
      const Heard heard = HearFacing(facing);
      for (int quarter = 0; quarter < 4; ++quarter) {
        // At -45 degrees, quarters 0 and 3 each get cos 45, about 0.71, and the others are clamped
        // to 0. The squares of the shares add up to 1.
        const double share = std::max(std::cos(glm::radians(facing - 90.0 * quarter)), 0.0);
        EXPECT_NEAR(heard.Tone(hertz(quarter)), 0.3 * share, 0.02) << facing << ' ' << quarter;
      }
      // A sine of amplitude 0.3 has an effective level of 0.3 / sqrt(2), about 0.21. Equal power
      // means that this holds at every angle, also between two quarters.
      EXPECT_NEAR(heard.Left(), 0.3 / std::sqrt(2), 0.015);
      EXPECT_NEAR(heard.Right(), 0.1 / std::sqrt(2), 0.01);
    }
  };
  Play(eightChannels.Make(folder / "eight.mp4"), "BINAURAL");
  check("eight channels");
  Play(fourStreams.Make(folder / "four.mkv"), "BINAURAL");
  check("four streams");
  Play(FilmRecipe{.seconds = 12}.Make(folder / "film.mp4"), "EXTERNAL", tracks);
  check("four files");
}

TEST_F(FilmSoundTest, SoundThatIsNotWhatTheCatalogueSaysIsPlayedAsStereo) {
  Play(FilmRecipe{.seconds = 20}.Make(folder / "film.mp4"), "AMBISONIC");
  EXPECT_GT(HearFacing(0).Tone(440), 0.05);
  EXPECT_EQ(log.Count("played as stereo"), 1);
}

TEST_F(FilmSoundTest, FlashAndBeepStayTogetherAlsoAfterAPauseAndASeek) {
  // At 50 pictures a second, 10 bright and 10 dark ones make a period of 0.4 s, and the beep
  // sounds during the first 0.2 s of the same period. Flash and beep therefore begin together.
  Play(FilmRecipe{
      .seconds = 60,
      .picture = "color=s=32x16:r=50,geq=lum='if(lt(mod(N,20),10),235,16)':cb=128:cr=128",
      .sound = "aevalsrc='0.5*sin(2*PI*1000*t)*lt(mod(t,0.4),0.2)':s=44100"}
           .Make(folder / "film.mp4"));

  // Both are timed by the samples that the device has mixed. The median forgives a busy machine.
  const auto flashAfterBeep = [&] {
    std::vector<double> lags;
    // Each round starts in the dark and records until the dark after the flash, so a whole flash
    // with its beep lies in between.
    while (lags.size() < 5 && RunUntil([&] { return Luma() == 16; })) {
      media->audio.StartRecording();
      EXPECT_TRUE(RunUntil([&] { return Luma() > 200; }));
      const double flash = media->audio.RecordedSeconds();
      EXPECT_TRUE(RunUntil([&] { return Luma() == 16; }));
      const std::vector<float> heard = media->audio.StopRecording();
      // The tail of the beep before may have been caught.
      const auto from = heard.begin() + std::min<int>(AudioDevice::kSampleRate / 6, heard.size());
      // Left and right samples alternate, so the sixth of kSampleRate skipped above is a twelfth
      // of a second. For the same reason the index is halved below before it becomes seconds.
      const auto beep = std::find_if(from, heard.end(), [](float it) { return it > 0.2f; });
      lags.push_back(flash -
                     static_cast<double>(beep - heard.begin()) / 2 / AudioDevice::kSampleRate);
    }
    std::ranges::sort(lags);
    // The middle one of five; at() throws if the loop ended with fewer than three.
    return lags.at(2);
  };
  EXPECT_NEAR(flashAfterBeep(), 0, 0.045);

  player->pause();
  ASSERT_TRUE(RunUntil([&] { return watcher->states.back().starts_with("false"); }));
  Listen(media->audio, 0.13);
  player->start();
  EXPECT_NEAR(flashAfterBeep(), 0, 0.045);

  // 75 periods of 400 ms make 30,000 ms, so this lands 130 ms into a flash and its beep, not on an
  // edge.
  SeekTo(30'130);
  ASSERT_TRUE(Reaches("true,4"));
  EXPECT_NEAR(flashAfterBeep(), 0, 0.045);
}

}  // namespace
}  // namespace tolm
