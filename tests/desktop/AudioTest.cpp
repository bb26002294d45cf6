/*
 * Plays generated noise through the OpenAL output into a loopback device and measures what comes
 * out on each side, so that volume, placing and stopping are tested without a sound card. Further
 * tests check the bundled interface sounds, and how a device asked for a sound card behaves when
 * there is none.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "desktop/audio/OpenAlOutput.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

namespace tolm {
namespace {

/// A second of noise; of two channels, only the left has any.
AudioClipPtr Noise(int channels) {
  auto clip = std::make_shared<AudioClip>(AudioClip{.channels = channels});
  // The new samples are zero and the loop below writes the first channel of each frame, which
  // leaves the right side of a stereo clip silent.
  clip->samples.resize(clip->sampleRate * channels);
  // Seeded by default, so each call makes the same noise.
  std::minstd_rand random;
  for (int i = 0; i < clip->FrameCount(); ++i) {
    clip->samples[i * channels] = std::uniform_real_distribution(-0.2f, 0.2f)(random);
  }
  return clip;
}

class AudioTest : public EngineTest {
 protected:
  std::shared_ptr<AudioDevice> device =
      std::make_shared<AudioDevice>(AudioDevice::Output::Loopback);
  OpenAlOutput output{device};
};

TEST_F(AudioTest, PlainStereoKeepsItsSidesFollowsItsVolumeAndStops) {
  const auto voice = output.Play(Noise(2), 0, {.loop = true});
  const Heard full = Listen(*device);
  // Even noise within 0.2 either way has a root mean square of 0.2 / √3, about 0.115.
  EXPECT_NEAR(full.Left(), 0.11, 0.02);
  EXPECT_LT(full.Right(), 0.001);

  output.Update(voice, {.volume = 0.5f, .loop = true});
  EXPECT_NEAR(Listen(*device).Left() / full.Left(), 0.5, 0.05);

  output.Stop(voice);
  EXPECT_LT(Listen(*device).Left(), 0.001);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSide) {
  const auto voice =
      output.Play(Noise(1), 0, {.loop = true, .spatialBlend = 1, .direction = kRight});
  const Heard right = Listen(*device);
  EXPECT_GT(right.Right(), 2 * right.Left());

  output.Update(voice, {.loop = true, .spatialBlend = 1, .direction = -kRight});
  const Heard left = Listen(*device);
  EXPECT_GT(left.Left(), 2 * left.Right());
}

TEST_F(AudioTest, TheInterfaceSoundsAreSoftAndLoopOrEndWithoutAClick) {
  for (const char* name :
       {"flip-horizontal", "flip-vertical", "select", "cancel", "pause", "menu-music"}) {
    SCOPED_TRACE(name);
    const AudioClipPtr clip = AudioClip::Load(name);
    ASSERT_GT(clip->Length(), 0.1);
    EXPECT_THAT(std::ranges::max(clip->samples),
                testing::AllOf(testing::Gt(0.05), testing::Lt(0.4)));
    // Compares the first sample with the same channel of the last frame, since a jump between them
    // would click at the loop.
    EXPECT_NEAR(clip->samples.front(), clip->samples.end()[-clip->channels], 0.01);
  }
}

TEST(AudioDeviceTest, KeepsTimeWithoutASoundCard) {
  // OpenAL Soft reads this variable, so it must be set before the device is opened.
  setenv("ALSOFT_DRIVERS", "none", 1);
  AudioDevice device(AudioDevice::Output::SoundCard);
  ASSERT_TRUE(device.IsLoopback());
  device.StartRecording();
  EXPECT_TRUE(WaitUntil([&] { return device.RecordedSeconds() > 0.05; }));
}

TEST(AudioDeviceTest, WithoutASoundCardTheLibrariesKeepQuietAndTheLogSaysSo) {
  const TempFolder folder;
  const LogCapture log;
  // The libraries print past the log, to the standard error.
  const int kept = dup(STDERR_FILENO);
  const int caught = open((folder / "errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(caught, 0);
  dup2(caught, STDERR_FILENO);
  // The device is gone by the end of this statement, so what the libraries print on closing is
  // caught too.
  const bool silent = AudioDevice(AudioDevice::Output::SoundCard).IsLoopback();
  dup2(kept, STDERR_FILENO);
  close(kept);
  close(caught);

  const std::string errors = ReadFile(folder / "errors").value();
  EXPECT_EQ(errors.find("lib"), std::string::npos) << errors;
  // Holds on machines with and without a sound card: the log line is expected just when the device
  // fell back to loopback.
  EXPECT_EQ(log.Count("there is no sound card"), silent ? 1 : 0);
}

}  // namespace
}  // namespace tolm
