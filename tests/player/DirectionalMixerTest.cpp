/*
 * Checks a mixer that spreads four directional tracks over four audio sources according to the
 * main camera's gaze. The fixture builds the camera, the sources and the mixer; tests then turn
 * the head, request clips, set positions or queue sample blocks. OfSources reads one property from
 * all four sources, so each check covers the tracks together.
 */
#include <cmath>

#include "platform/engine/input/Input.h"
#include "player/legacy/mixer/AudioController360.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::Each;
using testing::ElementsAre;

class DirectionalMixer : public EngineTest {
 protected:
  DirectionalMixer() {
    Build([](SceneObject& object) { object.Add<Camera>().isMain = true; });
    Build([&](SceneObject& object) {
      // The order matters: the tests expect index 0 to be north, followed by east, south and west.
      for (int i = 0; i < 4; ++i) sources.push_back(&object.Add<AudioSource>());
      mixer = object.Add<AudioController360>();
    });
  }

  // std::invoke accepts a data member, a member function or a lambda, and the decayed type makes
  // the results copies.
  template <class Read>
  auto OfSources(Read read) const {
    std::vector<std::decay_t<std::invoke_result_t<Read, AudioSource*>>> values;
    for (AudioSource* source : sources) values.push_back(std::invoke(read, source));
    return values;
  }
  std::vector<int> Positions() const { return OfSources(&AudioSource::TimeSamples); }

  std::vector<AudioSource*> sources;
  Ref<AudioController360> mixer;
};

TEST_F(DirectionalMixer, CrossFadesTheTwoTracksAroundTheGazeAllTheWayRound) {
  mixer->SetVolume(0.5f);
  for (int yaw = 0; yaw < 360; ++yaw) {
    // The pitch of 20 degrees should make no difference, as the expected volumes follow from the
    // yaw alone.
    Input::Next().head = Euler(20, static_cast<float>(yaw), 0);
    RunFrames();
    std::vector<float> expected(4);
    const float past = glm::radians(static_cast<float>(yaw % 90));
    // At yaw 120 the quarter is 1 and 30 degrees are past it: east gets 0.5 * cos 30 = 0.433 and
    // south 0.5 * sin 30 = 0.25. From 270 on, the modulo brings the second track back to north.
    expected[yaw / 90] = 0.5f * std::cos(past);
    expected[(yaw / 90 + 1) % 4] = 0.5f * std::sin(past);
    ASSERT_THAT(OfSources(&AudioSource::volume),
                testing::Pointwise(testing::FloatNear(1e-4f), expected))
        << yaw;
  }
  mixer->SetVolume(0);
  EXPECT_THAT(OfSources(&AudioSource::volume), Each(0));
  // Still close to -1 with the volume at 0, so this value is not scaled by the volume.
  EXPECT_NEAR(mixer->northVolume(), -1, 1e-3);
}

TEST_F(DirectionalMixer, MakesOneClipAFrameAndStartsOverOnANewRequest) {
  const auto lengths = [&] {
    return OfSources(
        [](AudioSource* source) { return source->clip ? source->clip->FrameCount() : 0; });
  };
  // Formats that the engine cannot play give no clips, and it says why.
  mixer->AudioClipCreate(0, 2, 8000);
  mixer->AudioClipCreate(100, 0, 8000);
  mixer->Play();
  RunFrames();
  EXPECT_EQ(log.Count("clip or audio source is null for north"), 1);
  EXPECT_THAT(lengths(), Each(0));
  mixer->AudioClipCreate(100, 8, 8000);
  RunFrames(4);
  EXPECT_THAT(lengths(), Each(0));
  EXPECT_EQ(log.Count("the clip AUDIOWEST cannot be made: 8 channels"), 1);
  EXPECT_EQ(log.Count("the mixer's clips need a length"), 1);

  mixer->AudioClipCreate(100, 2, 8000);
  RunFrames(2);
  // One clip a frame: after two frames north and east have theirs.
  EXPECT_THAT(lengths(), ElementsAre(100, 100, 0, 0));
  mixer->AudioClipCreate(200, 2, 8000);
  RunFrames();
  // The new request begins at north again, while east keeps its older clip until its turn comes.
  EXPECT_THAT(lengths(), ElementsAre(200, 100, 0, 0));
  RunFrames(5);
  EXPECT_THAT(lengths(), Each(200));
  EXPECT_EQ(mixer->audioClipWest->name, "AUDIOWEST");
}

TEST_F(DirectionalMixer, KeepsTheTracksTogetherAndRefusesOnlyTheBadPosition) {
  mixer->AudioClipCreate(8000, 1, 8000);
  RunFrames(4);
  mixer->SetTimeSeconds(0.5f);
  mixer->SetTimeSeconds(NAN);
  // The clip has 8000 samples, so 7999 is the last position. This one and NAN are refused, and the
  // 4000 set by half a second at 8000 Hz stays.
  mixer->SetTimeSamples(8000);
  EXPECT_THAT(Positions(), Each(4000));
  mixer->SetTimeSamples(1000);
  EXPECT_THAT(Positions(), Each(1000));

  mixer->Play();
  RunFrames(3);
  EXPECT_TRUE(mixer->isAllPlaying());
  mixer->Pause();
  EXPECT_FALSE(mixer->isAnyPlaying());
  mixer->UnPause();
  EXPECT_TRUE(mixer->isAllPlaying());
  EXPECT_THAT(Positions(), Each(testing::AllOf(testing::Gt(1000), mixer->timeSamples())));
  mixer->Play();
  // Playing again goes back to the position last set, not to 0 and not to where the tracks had
  // got.
  EXPECT_THAT(Positions(), Each(1000));
}

TEST_F(DirectionalMixer, QueuesTheCallersBlocksByStream) {
  const auto block = std::make_shared<std::vector<float>>(16);
  // Streams 0 and 5 lie outside the four tracks, and their blocks must land in no queue.
  for (int stream = 0; stream <= 5; ++stream) mixer->SetData(block, stream, stream, 1.5f);
  int stream = 1;
  for (const auto* queue : {&mixer->northPts, &mixer->eastPts, &mixer->southPts, &mixer->westPts}) {
    // Compares the shared pointers, so the queue must hold the caller's own block and not a copy.
    EXPECT_THAT(*queue, ElementsAre(testing::FieldsAre(block, 1.5f, stream++)));
  }
}

}  // namespace
}  // namespace tolm
