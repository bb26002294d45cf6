/*
 * Checks small scenery parts one at a time: followers, a fader, spinners, a camera-facing panel, a
 * logo, a tile and a two-source music player. Each test builds its part with its fields already
 * set, runs frames or seconds of engine time, and compares the resulting transform, colour or
 * volume with worked figures. The fixture supplies one target object for the parts that follow
 * something or need a parent.
 */
#include "home/legacy/Followers.h"
#include "home/legacy/LogoSwapper.h"
#include "home/legacy/Motions.h"
#include "home/legacy/MusicCrossfade.h"
#include "home/legacy/SimpleTile.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

class LegacySceneryTest : public EngineTest {
 protected:
  template <class Part>
  static Part& Make(const std::function<void(Part&)>& setUp = [](Part&) {}) {
    // The setup runs inside the builder, so a part that acts as it wakes already sees its fields:
    // the panel below stands at its distance of 2 without a frame being run.
    return SceneObject::Instantiate([&](SceneObject& object) { setUp(object.Add<Part>()); })
        .template Require<Part>();
  }
  static bool Near(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; }

  SceneObject& target = SceneObject::Create("target");
};

TEST_F(LegacySceneryTest, AMirrorKeepsItsOffsetAndOnlyFollowsTheHeightOnceItsOriginIsSet) {
  auto& mirror = Make<MirrorPosition>([&](MirrorPosition& part) {
    part.GetTransform().SetPosition({0, 0, 5});
    part.positionToMirror = target;
    part.sixDegrees = true;
  });
  // The mirror starts 5 behind the target on z, so this move takes it to (1, 0, 5). After
  // setOrigin the target's x of 7 is ignored and its height of 2 is taken, which gives (1, 2, 5).
  target.transform.SetPosition({1, 0, 0});
  RunFrames();
  mirror.setOrigin();
  target.transform.SetPosition({7, 2, 0});
  RunFrames();
  EXPECT_TRUE(Near(mirror.GetTransform().Position(), {1, 2, 5}));
}

TEST_F(LegacySceneryTest, FollowersTakeTheirTargetsTurnEachInItsOwnWay) {
  target.transform.SetRotation(Euler(0, 90, 0));
  const auto& same = Make<MirrorRotation>([&](auto& part) { part.MirrorObject = target; });
  const auto& opposed = Make<OpposeRotation>([&](auto& part) { part.MirrorObject = target; });
  const auto& once = Make<SyncObject>([&](SyncObject& part) {
    part.macroObject = target;
    part.rotation = true;
  });
  // The turn comes after the parts are built. SyncObject must keep the 90 degrees it copied at its
  // start, while MirrorRotation follows to -90 and OpposeRotation faces the other way.
  target.transform.SetRotation(Euler(0, -90, 0));
  RunFrames();
  EXPECT_TRUE(Near(same.GetTransform().Forward(), {-1, 0, 0}));
  EXPECT_TRUE(Near(opposed.GetTransform().Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(once.GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(LegacySceneryTest, AMeshFadesWithItsDistanceWithoutTouchingTheSharedMaterial) {
  const MaterialPtr shared = Material::Make("Solid", {{"_Color", kWhite}});
  auto& fader = Make<FadeFromOrigin>([&](FadeFromOrigin& part) {
    part.Owner().Add<MeshRenderer>().material = shared;
    part.scalar = 0.25f;
  });
  RunFrames();
  fader.GetTransform().SetPosition({0, 3, 0});
  RunFrames();
  EXPECT_FLOAT_EQ(fader.Owner().Require<MeshRenderer>().material->GetColor("_Color").a, 0.25f);
  // The renderer's material has faded while this one has not, so the fader must write to a
  // material of its own; otherwise other users of the shared one would fade too.
  EXPECT_EQ(shared->GetColor("_Color").a, 1);
}

TEST_F(LegacySceneryTest, SpinnersTurnAtTheirOwnPaceAndAskew) {
  const auto& spinner = Make<RotateConstantly>();
  RunSeconds(1);
  // Whatever the frame rate, 140 degrees a second the other way.
  EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 220, 1);

  const auto& askew = Make<RandomizeRot>([](RandomizeRot& part) {
    part.GetTransform().SetPosition({0, 0, 5});
  });
  RunFrames();
  // It faces the origin, turned by a whole number of degrees below 45 about its own axes.
  SceneObject& reference = SceneObject::Create("reference");
  reference.transform.SetPosition({0, 0, 5});
  const auto turnedBy = [&](int angle) {
    // LookAt clears the turn of the previous try, since Rotate adds to the present rotation.
    // Comparing up as well as forward catches a difference in roll.
    reference.transform.LookAt({});
    reference.transform.Rotate(Vector3(angle));
    return Near(reference.transform.Forward(), askew.GetTransform().Forward()) &&
           Near(reference.transform.Up(), askew.GetTransform().Up());
  };
  int angles = 0;
  for (int angle = 0; angle < 45; ++angle) angles += turnedBy(angle);
  // Exactly one match: none would mean an angle out of range or not whole, and neighbouring
  // degrees lie further apart than the tolerance of Near.
  EXPECT_EQ(angles, 1);
}

TEST_F(LegacySceneryTest, APanelAppearsBeforeTheFirstCameraAndALogoUnderItsObject) {
  // Without a camera in the scene the panel stays where it was made.
  const auto& alone = Make<PlaceInFrontOfCameraOnAwake>();
  EXPECT_TRUE(Near(alone.GetTransform().Position(), {}));

  SceneObject& eye = SceneObject::Create("eye");
  eye.Add<Camera>();
  eye.transform.SetPosition({1, 1.5f, 0});
  eye.transform.SetRotation(Euler(30, 90, 0));
  const auto& panel = Make<PlaceInFrontOfCameraOnAwake>([](auto& part) { part.distance = 2; });
  // The camera's pitch of 30 degrees is left out: the panel stands 2 along the level heading, at x
  // = 1 + 2, and keeps the eye's height of 1.5.
  EXPECT_TRUE(Near(panel.GetTransform().Position(), {3, 1.5f, 0}));
  EXPECT_TRUE(Near(panel.GetTransform().Forward(), {1, 0, 0}));

  const auto& swapper = Make<LogoSwapper>([](LogoSwapper& part) {
    part.GetTransform().SetPosition({0, 4, 0});
    part.StandardLogo = [](SceneObject& logo) { logo.name = "logo"; };
  });
  RunFrames();
  ASSERT_EQ(swapper.Owner().Children().size(), 1u);
  const SceneObject& logo = *swapper.Owner().Children().front();
  EXPECT_EQ(logo.name, "logo");
  // The copy keeps its own place in the world rather than moving with its new parent.
  EXPECT_TRUE(Near(logo.transform.Position(), {}));
}

TEST_F(LegacySceneryTest, ASimpleTileFindsItsHiddenRingAndTellsItsPlace) {
  target.AddChild("first");
  auto& tile = Make<SimpleTile>([](SimpleTile& part) {
    part.Owner().AddChild("ring").Add<Image>().Owner().SetActive(false);
  });
  // The child added before it makes the tile second under its parent, hence the place 1 reported
  // by the click.
  tile.Owner().SetParent(&target, Keep::LocalPlacement);
  int place = -1;
  tile.buttonHit = [&](int index) { place = index; };
  tile.OnClick();
  tile.UpdateSpinner(0.5f);
  EXPECT_EQ(place, 1);
  // The ring was hidden when the tile looked for it, and the progress update is what shows it.
  EXPECT_TRUE(tile.spinner->Owner().ActiveSelf());
}

/// Two silent sources that share one clip of that many seconds and start at volume 0.
MusicCrossfade& MakeMusic(float clipSeconds) {
  const auto clip = std::make_shared<AudioClip>(AudioClip{
      .sampleRate = 100, .samples = std::vector<float>(static_cast<size_t>(clipSeconds * 100))});
  return SceneObject::Instantiate([&](SceneObject& object) {
           auto& music = object.Add<MusicCrossfade>();
           for (Ref<AudioSource>* source : {&music.clipA, &music.clipB}) {
             *source = object.Add<AudioSource>();
             (*source)->clip = clip;
             (*source)->volume = 0;
           }
         })
      .Require<MusicCrossfade>();
}

// A stopped source counts as silence whatever volume it was left at.
float Heard(const AudioSource& source) { return source.IsPlaying() ? source.volume : 0; }

TEST_F(LegacySceneryTest, TheMusicsTwoSourcesTakeTurnsWithoutAGap) {
  const auto& music = MakeMusic(25);
  // Lets the opening fade of five seconds finish, as the sum is below 1 until then.
  RunSeconds(6);
  float loudestSecond = 0;
  for (int second = 0; second < 60; ++second) {
    RunSeconds(1);
    ASSERT_NEAR(Heard(*music.clipA) + Heard(*music.clipB), 1, 0.05) << second;
    loudestSecond = std::max(loudestSecond, Heard(*music.clipB));
  }
  // The sum alone would also hold if clipA simply played on, so clipB must be seen at full volume
  // too.
  EXPECT_EQ(loudestSecond, 1);
}

TEST_F(LegacySceneryTest, TheMusicFadesInAStepAFrameAndCrossesOverAlongTheCurve) {
  auto& music = MakeMusic(60);
  RunFrames();
  EXPECT_FLOAT_EQ(music.clipA->volume, kFrameSeconds / 5) << "one step in the first frame";

  ASSERT_TRUE(RunUntil([&] { return music.clipB->IsPlaying(); }));
  // The crossfade takes the last 9 seconds of the clip: 60 - 9 = 51.
  EXPECT_NEAR(music.clipA->TimeSeconds(), 51, 2 * kFrameSeconds);
  EXPECT_EQ(music.clipA->volume, 1) << "the frame that starts the other source changes no volume";
  EXPECT_EQ(music.clipB->volume, 0);

  // Along a straight line these would be 0.833 and 0.167.
  RunSeconds(1.5);
  // The curve is 3x² - 2x³ over those 9 seconds. After 1.5 seconds x is 1/6, which gives 0.083 -
  // 0.009 = 0.074 for the rising source and the rest of 1 for the other.
  EXPECT_NEAR(music.clipA->volume, 0.926, 0.005);
  EXPECT_NEAR(music.clipB->volume, 0.074, 0.005);
  RunSeconds(3);
  EXPECT_NEAR(music.clipA->volume, 0.5, 0.005);
  EXPECT_NEAR(music.clipB->volume, 0.5, 0.005);

  // Half a second down at 0.5 a second each, where the curve would have gone on to 0.4 and 0.6.
  music.fadeDown = true;
  RunSeconds(0.5);
  // Both fall together, although clipB was still rising when the flag was set.
  EXPECT_NEAR(music.clipA->volume, 0.25, 0.01);
  EXPECT_NEAR(music.clipB->volume, 0.25, 0.01);
}

// With 5 seconds of clip, the crossfade's starting point of 5 - 9 = -4 has passed before playback
// begins.
TEST_F(LegacySceneryTest, MusicShorterThanTheCrossfadeStartsTheOtherSourceAtOnce) {
  const auto& music = MakeMusic(5);
  RunFrames();
  EXPECT_TRUE(music.clipB->IsPlaying());
}

}  // namespace
}  // namespace tolm
