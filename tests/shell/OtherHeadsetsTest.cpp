/*
 * Checks the parts for other headsets: a follower of the rig, an offset against tracked movement,
 * frame pacing, the zoom's range mapping and the choice of controller model. Each test builds
 * small scene objects, sets their transforms, runs frames where needed, and compares positions.
 */
#include "platform/engine/core/Application.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/legacy/headset/CameraFixes.h"
#include "shell/legacy/headset/OtherHeadsets.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

class OtherHeadsetsTest : public EngineTest {
 protected:
  // Positions go through float transforms, so they are compared by distance and not for equality.
  static bool Near(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-4f; }
};

TEST_F(OtherHeadsetsTest, FixesFollowTheRigAndCancelTheFirstSecondsOfTracking) {
  SceneObject& rig = SceneObject::Create("rig");
  rig.Add<CameraRenderMode>();
  SceneObject& tracked = SceneObject::Create("tracked");
  auto& follower = Build([](SceneObject& object) { object.Add<MotionFix>(); });
  auto& offset =
      Build([&](SceneObject& object) { object.Add<CameraOffsetFix>().MorpheusCamera = tracked; });
  Build([](SceneObject& object) { object.Add<ForceVSync>(); });

  rig.transform.SetPosition({1, 2, 3});
  // The offset is the tracked position negated: 0.5 to the right becomes -0.5.
  tracked.transform.SetLocalPosition({0.5f, 0, 0});
  RunFrames();
  EXPECT_TRUE(Near(follower.transform.Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(offset.transform.Position(), {-0.5f, 0, 0}));
  EXPECT_FALSE(Application::Pacing().verticalSync);
  EXPECT_EQ(Application::Pacing().targetFrameRate, 30);

  // After two seconds the tracking is trusted as it is.
  RunSeconds(2.5f);
  // A large move after the first seconds must leave the offset at its last value.
  tracked.transform.SetLocalPosition({0, 0, 9});
  RunFrames();
  EXPECT_TRUE(Near(offset.transform.Position(), {-0.5f, 0, 0}));
}

TEST_F(OtherHeadsetsTest, TheZoomMapIsClampedToItsNewRange) {
  // Without the clamp, -5 would map to -50 and 20 to 200.
  const std::pair<float, float> cases[] = {{5, 50}, {-5, 0}, {20, 100}, {0, 0}};
  for (const auto& [value, mapped] : cases)
    EXPECT_FLOAT_EQ(CameraZoomModes::map(0, 10, 0, 100, value), mapped) << value;
}

TEST_F(OtherHeadsetsTest, TheSecondHeadsetsControllerAppearsInTheHand) {
  SceneObject& hand = SceneObject::Create("hand");
  hand.transform.SetPosition({0, 1, 0.4f});
  hand.transform.SetRotation(Euler(0, 90, 0));
  SceneObject& switcher = SceneObject::Instantiate(
      [](SceneObject& object) {
        object.transform.SetLocalPosition({0.3f, 0, 0});
        auto& part = object.Add<ControllerModelSwitcher>();
        part.templates[0] = [](SceneObject& model) { model.name = "first"; };
        part.templates[1] = [](SceneObject& model) { model.name = "second"; };
      },
      &hand);
  ASSERT_EQ(switcher.Children().size(), 1u);
  const SceneObject& model = *switcher.Children().front();
  EXPECT_EQ(model.name, "second");
  // In the hand itself, not where the switcher stands.
  EXPECT_TRUE(Near(model.transform.Position(), {0, 1, 0.4f}));
  // A quarter turn about y points forward along x, so the model has taken the hand's rotation as
  // well as its position.
  EXPECT_TRUE(Near(model.transform.Forward(), {1, 0, 0}));
}

}  // namespace
}  // namespace tolm
