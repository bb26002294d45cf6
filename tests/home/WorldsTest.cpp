/*
 * Builds two worlds that share one water material but have a sky each, and checks how the terrain
 * manager moves between them. The tests read the global sky, its tint and the water's `_Multiply`
 * at chosen moments of a switch, so the times they run for are tied to the length of the fade.
 */
#include "home/world/SkyboxReplacer.h"
#include "home/world/TerrainManager.h"
#include "platform/engine/graphics/Camera.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using Terrain = TerrainManager::Terrain;

class WorldsTest : public EngineTest {
 protected:
  WorldsTest() {
    Build([&](SceneObject& object) {
      for (const Terrain world : {Terrain::QuarnWorld, Terrain::PreviewDetailsWorld}) {
        SceneObject& child = object.AddChild("world");
        child.Add<TerrainItem>().environment = world;
        auto& replacer = child.Add<SkyboxReplacer>();
        replacer.skyboxMaterial = Material::Make("Sky");
        replacer.logo = Material::Make("Logo");
        replacer.water = water;
        replacer.waterObj = child.AddChild("water");
        replacer.kavrinLogoObj = child.AddChild("logo");
        skies.push_back(replacer.skyboxMaterial);
        child.SetActive(world == Terrain::QuarnWorld);
      }
      // Added after the loop, when both worlds already hang below this object.
      manager = object.Add<TerrainManager>();
    });
    RunSeconds(2.5);
  }

  static float Tint() { return Sky::Get()->GetColor("_Tint").r; }

  // Initialised before the constructor's body runs, so `Build` can hand it to both worlds.
  MaterialPtr water = Material::Make("Water");
  // In the order of the loop: 0 is QuarnWorld, 1 is PreviewDetailsWorld.
  std::vector<MaterialPtr> skies;
  Ref<TerrainManager> manager;
};

TEST_F(WorldsTest, AnAnimatedSwitchGoesThroughADarkSkyAndAPlainOneIsAtOnce) {
  ASSERT_EQ(Sky::Get().get(), skies[0].get());
  EXPECT_FLOAT_EQ(Tint(), 0.5f);
  EXPECT_FLOAT_EQ(water->GetFloat("_Multiply"), 0);

  manager->SwitchTerrain(Terrain::PreviewDetailsWorld, true);
  // Just past the darkest moment: the new sky is in place while the tint is still near 0. A second
  // later it is back at 0.5.
  RunSeconds(1.05);
  EXPECT_EQ(Sky::Get().get(), skies[1].get());
  EXPECT_LT(Tint(), 0.05f);
  EXPECT_GT(water->GetFloat("_Multiply"), 0.9f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Tint(), 0.5f);

  // The world that is shown already is left as it is.
  manager->SwitchTerrain(Terrain::PreviewDetailsWorld, true);
  // A fade that had begun again would have moved the tint off 0.5 by now.
  RunFrames(5);
  EXPECT_FLOAT_EQ(Tint(), 0.5f);

  manager->SwitchTerrain(Terrain::QuarnWorld, false);
  EXPECT_EQ(Sky::Get().get(), skies[0].get());
  EXPECT_FLOAT_EQ(Tint(), 0.5f);
}

}  // namespace
}  // namespace tolm
