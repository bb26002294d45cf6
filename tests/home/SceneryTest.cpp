/*
 * Runs butterflies and water for long stretches of engine time and checks that their motion stays
 * in bounds. Butterfly positions are reduced to the radius of their ellipse, and the water is
 * judged by the properties that WaterMobile writes into its material.
 */
#include "home/world/Butterfly.h"
#include "home/world/WaterMobile.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, ButterfliesKeepToTheirOwnEllipses) {
  std::vector<Ref<Butterfly>> butterflies;
  for (int i = 0; i < 2; ++i) {
    butterflies.push_back(Build([](SceneObject& object) {
                            object.AddChild("left wing");
                            object.AddChild("right wing");
                            object.Add<WingBeat>();
                            object.Add<Butterfly>();
                          }).Require<Butterfly>());
  }
  // The horizontal radius that puts a point on the ellipse x² + (z / 1.33)² = r².
  const auto radius = [](const Butterfly& butterfly) {
    const Vector3 at = butterfly.GetTransform().Position();
    return std::hypot(at.x, at.z / 1.33f);
  };
  RunFrames(2);
  const float first = radius(*butterflies[0]);
  // Each butterfly picks a radius of its own, or the two would fly on one path.
  EXPECT_NE(first, radius(*butterflies[1]));
  for (int second = 0; second < 30; ++second) {
    RunSeconds(1);
    for (const Ref<Butterfly>& butterfly : butterflies) {
      // The radius lies between 6 and 16, and the height stays within 2 of the middle.
      EXPECT_GE(radius(*butterfly), 6 - 1e-3f);
      EXPECT_LE(radius(*butterfly), 16 + 1e-3f);
      EXPECT_LE(std::abs(butterfly->GetTransform().Position().y), 2 + 1e-3f);
    }
  }
  // After thirty seconds of flight the radius is the one it began with, so the path is a closed
  // ellipse and does not drift.
  EXPECT_NEAR(radius(*butterflies[0]), first, 1e-3f);
}

TEST_F(SceneryTest, TheWavesOffsetsStaySmallHoweverLongTheSceneRuns) {
  const MaterialPtr water =
      Material::Make("Water", {{"_WaveScale", 0.07f}, {"WaveSpeed", Vector4(19, 9, -16, -7)}});
  Build([&](SceneObject& object) {
    object.Add<MeshRenderer>().material = water;
    object.Add<WaterMobile>();
  });
  for (int stretch = 0; stretch < 3; ++stretch) {
    RunSeconds(600);
    const auto offset = std::get<Vector4>(water->AllProperties().at("_WaveOffset"));
    for (int i = 0; i < 4; ++i) {
      // Half an hour at these speeds would give large offsets. Keeping each within half a unit of
      // zero preserves the precision of the float.
      EXPECT_LE(std::abs(offset[i]), 0.5f);
    }
  }
  const auto scale4 = std::get<Vector4>(water->AllProperties().at("_WaveScale4"));
  // The four scales are 0.07 times 1, 1, 0.4 and 0.45.
  EXPECT_LT(glm::distance(scale4, Vector4(0.07f, 0.07f, 0.028f, 0.0315f)), 1e-6f);
}

TEST_F(SceneryTest, TheWavesFollowTheTimeSinceTheSceneWasLoadedAndNotTheirOwnFrames) {
  const auto water = [] {
    return Material::Make("Water", {{"_WaveScale", 0.07f}, {"WaveSpeed", Vector4(19, 9, -16, -7)}});
  };
  const MaterialPtr steady = water();
  const MaterialPtr resting = water();
  Ref<SceneObject> restingWater;
  for (const MaterialPtr& material : {steady, resting}) {
    SceneObject& object = Build([&](SceneObject& built) {
      built.Add<MeshRenderer>().material = material;
      built.Add<WaterMobile>();
    });
    if (material == resting) restingWater = object;
  }
  RunSeconds(5);
  // One water misses seven of the twelve seconds. Adding up its own frames would leave it behind
  // the other, and the surfaces would no longer match.
  restingWater->SetActive(false);
  RunSeconds(7);
  restingWater->SetActive(true);
  RunFrames(1);
  const auto offset = [](const MaterialPtr& material) {
    return std::get<Vector4>(material->AllProperties().at("_WaveOffset"));
  };
  EXPECT_EQ(offset(resting), offset(steady));
  // Two offsets stuck at zero would pass the comparison above.
  EXPECT_NE(offset(steady), Vector4(0));
}

}  // namespace
}  // namespace tolm
