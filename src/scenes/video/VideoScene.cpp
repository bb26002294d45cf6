/*
 * Sets up the scene in which a film plays: the camera rig, a panorama sky, a sphere object with
 * its swipe, the player and its controls. The parts refer to one another, so the order of building
 * matters. The coordinator and the player come before the parts that take them, and the bridge
 * comes last because it needs the finished offer.
 */
#include "platform/engine/graphics/Camera.h"
#include "player/bridge/JuxPlayer.h"
#include "player/sphere/SkyboxParenting.h"
#include "player/sphere/VideoSwipe.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneList.h"
#include "scenes/video/VideoParts.h"

namespace tolm {
namespace {

/// In the order of the panorama shader's "_Layout".
enum class Layout { Mono, TopBottom, LeftRight };

/// Dark until the bridge has a frame to show.
MaterialPtr MakeFilmSky(Layout layout) {
  return Material::Make(
      "Panorama",
      {{"_Tint", Color(0.5f)}, {"_Rotation", 90.0f}, {"_Layout", static_cast<float>(layout)}});
}

JuxPlayer& AddBridge(Scene& scene, AutoQueueController& offer) {
  auto& bridge = scene.Add("JuxPlayer").Add<JuxPlayer>();
  bridge.autoQueue = offer;
  // Already set by `AddNextFilmOffer`; the bridge and the offer share this one runner.
  bridge.timelineDirector = offer.director;
  bridge.black = Texture::FromColor(kBlack);
  // The three materials differ in `_Layout` alone.
  bridge.MonoSkybox = MakeFilmSky(Layout::Mono);
  bridge.StereoOverUnderSkybox = MakeFilmSky(Layout::TopBottom);
  bridge.StereoSideBySideSkybox = MakeFilmSky(Layout::LeftRight);
  return bridge;
}

}  // namespace

void BuildVideoScene(Scene& scene) {
  AddCameraRig(scene);
  Sky::Set(MakeFilmSky(Layout::Mono));
  SceneObject& sphere = scene.Add("Sphere");
  sphere.Add<VideoSwipe>().rotateObject = sphere;
  sphere.Add<SkyboxParenting>();

  auto& coordinator = scene.Add("VideoSceneController").Add<VideoSceneController>();
  auto& player = scene.Add("AndroidVideoPlayer").Add<AndroidVideoPlayer>();
  AddOverlay(scene, player);
  AutoQueueController& offer = AddNextFilmOffer(scene, coordinator);
  coordinator.autoQueueController = offer;
  player.Player = AddBridge(scene, offer);
}

}  // namespace tolm
