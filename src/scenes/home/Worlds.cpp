/*
 * Builds what surrounds the menu: a dusk world with butterflies, a world that shows a film's
 * still, and the lake and logo they share. Both worlds sit under one object with the
 * TerrainManager, and each has a SkyboxReplacer that holds its own sky material and the same lake
 * and logo. Materials carry the shared state: the sun's direction is written into the dusk's, and
 * the preview loader is given the very material that the second world shows.
 */
#include "home/world/BackgroundSky.h"
#include "home/world/Butterfly.h"
#include "home/world/SkyboxReplacer.h"
#include "home/world/SunAnimate.h"
#include "home/world/TerrainManager.h"
#include "home/world/WaterMobile.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"
#include "shell/headset/CameraRigDefault.h"

namespace tolm {
namespace {

using Terrain = TerrainManager::Terrain;

/// Tells the sky where its object's light comes from.
class Sunlight : public Component {
 public:
  MaterialPtr sky;

 private:
  // Minus the forward axis, because a light points away from its source; rewritten in each late
  // frame, so the sky follows as the light turns.
  void OnLateFrame() override { sky->SetVector("_SunDirection", {-GetTransform().Forward(), 0}); }
};

SceneObject& AddFlat(SceneObject& parent, std::string name, Vector3 position, float size,
                     MaterialPtr material) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.transform.SetLocalPosition(position);
  object.transform.SetLocalRotation(Euler(90, 0, 0));
  object.transform.SetLocalScale(Vector3(size));
  auto& renderer = object.Add<MeshRenderer>();
  renderer.mesh = Mesh::Quad();
  renderer.material = std::move(material);
  return object;
}

void AddSun(SceneObject& world, const MaterialPtr& sky, const MaterialPtr& water) {
  // It stands to the right of the menu, where its glow takes nothing from the films' pictures.
  const auto lightFrom = [&](std::string name, float elevation) -> SceneObject& {
    SceneObject& object = world.AddChild(std::move(name));
    object.transform.SetLocalRotation(Euler(elevation, 285, 0));
    return object;
  };
  auto& sun = world.Add<SunAnimate>();
  // Start and end are bare objects that hold a rotation. The light itself begins at the start's
  // one degree and is the one that carries Sunlight.
  sun.lightSourceRotation = lightFrom("Sun's start", 1);
  sun.lightDestinationRotation = lightFrom("Sun's end", 4.5f);
  sun.light = lightFrom("Sun", 1);
  sun.light->Add<Sunlight>().sky = sky;
  sun.proceduralSkybox1 = sun.cloudsMaterial = sky;
  sun.proceduralSkybox2 = water;
  sun.srcColor = {0.09f, 0.09f, 0.21f, 1};
  sun.dstColor = {0.07f, 0.115f, 0.24f, 1};

  auto& background = world.Add<BackgroundSky>();
  background.m = sky;
  background.sun = sun.light;
  // Dereferenced at once, so the camera rig must be in a scene before the worlds are added.
  background.c = Scenes::Find<CameraRigDefault>()->CenterCamera->Owner();
}

void AddButterflies(SceneObject& world) {
  constexpr int kCount = 7;
  constexpr float kWing = 0.2f;
  // One material serves all fourteen wings, so a change to it shows on all of them.
  const MaterialPtr wing = Material::Make("Wing", {{"_Color", Color(1, 0.78f, 0.55f, 0.7f)}});
  wing->renderQueue = RenderQueue::kScenery + 1;
  for (int i = 0; i < kCount; ++i) {
    SceneObject& butterfly = world.AddChild("Butterfly");
    // Moved out by half its size, a wing has its inner edge on the side object's origin, so
    // turning that object swings the wing as on a hinge.
    for (const char* side : {"right", "left"})
      AddFlat(butterfly.AddChild(side), "wing", {kWing / 2, 0, 0}, kWing, wing);
    butterfly.Add<WingBeat>();
    butterfly.Add<Butterfly>();
  }
}

Text& AddLogo(Scene& scene) {
  SceneObject& logo = scene.Add("Logo");
  logo.Add<Canvas>();
  logo.transform.SetLocalPosition({-1.98f, kHeaderHeight, Theme::kCanvasDistance});
  Text& name =
      AddLabel(logo, "name", {.size = {0.46f, 0.2f}}, {.size = 0.125f, .weight = FontWeight::Bold});
  name.SetText("Tolm");
  name.material = Material::Make("Logo");
  return name;
}

}  // namespace

SphericalThumbnailPreviewManager& AddWorlds(Scene& scene) {
  const Color neutral{0.5f, 0.5f, 0.5f, 1};
  const MaterialPtr dusk = Material::Make("Dusk", {{"_Tint", neutral}});
  const MaterialPtr still =
      Material::Make("Panorama", {{"_Tint", neutral}, {"_Exposure", 0.8f}, {"_Rotation", 90.0f}});
  const MaterialPtr ripples =
      Material::Make("Water", {{"_WaveScale", 0.55f}, {"WaveSpeed", Vector4(5, -4, 6, -5)}});

  SceneObject& water = AddFlat(scene.Add("Lake"), "Water", {0, -3, 0}, 1200, ripples);
  water.Add<WaterMobile>();
  // Both replacers take its material and its object, so the logo is made before the worlds.
  const Text& logo = AddLogo(scene);

  SceneObject& worlds = scene.Add("Worlds");
  const auto addWorld = [&](std::string name, Terrain terrain,
                            const MaterialPtr& sky) -> SceneObject& {
    SceneObject& world = worlds.AddChild(std::move(name));
    world.Add<TerrainItem>().environment = terrain;
    auto& replacer = world.Add<SkyboxReplacer>();
    replacer.skyboxMaterial = sky;
    replacer.water = ripples;
    replacer.waterObj = water;
    replacer.logo = logo.material;
    replacer.kavrinLogoObj = logo.Owner();
    replacer.showWaterOnFadeIn = terrain == Terrain::QuarnWorld;
    replacer.animate = false;
    return world;
  };

  SceneObject& home = addWorld("Dusk", Terrain::QuarnWorld, dusk);
  AddButterflies(home);
  // Not inside the world, which is switched off while its sky still fades.
  AddSun(scene.Add("Sky"), dusk, ripples);

  SceneObject& sphere = addWorld("Preview", Terrain::PreviewDetailsWorld, still);
  sphere.SetActive(false);
  worlds.Add<TerrainManager>();

  // The loader resets only a turn on its own object.
  SceneObject& loader = scene.Add("Preview loader");
  auto& turn = loader.Add<RotateMaterial>();
  // The turn, the preview manager and the second world's replacer hold this same material, so what
  // one of them sets on it is seen by the others.
  turn.mat = still;
  // Matches the material's initial _Rotation, so the two agree before the first turn.
  turn.startingRotation = 90;
  turn.speed = 0.008f;
  auto& preview = loader.Add<SphericalThumbnailPreviewManager>();
  preview.mat = still;
  preview.rotateScript = turn;
  return preview;
}

}  // namespace tolm
