/*
 * Runs two tweens of equal length side by side, one turning the light between two marker rotations
 * and one recolouring the skies and clouds.
 */
#include "home/world/SunAnimate.h"

#include "platform/engine/input/Input.h"

namespace tolm {

void SunAnimate::OnFrame() {
  if (Input::WentDown(Key::P)) Rise();
}

void SunAnimate::Rise() {
  // Both earlier tweens are stopped first, or a second press of the key would leave two of each
  // writing different values.
  Tweens::Cancel(tween);
  Tweens::Cancel(skyboxTween);

  const Quaternion from = lightSourceRotation->transform.Rotation();
  const Quaternion to = lightDestinationRotation->transform.Rotation();
  light->transform.SetRotation(from);
  const auto turn = [=, this](float progress) {
    light->transform.SetRotation(Slerp(from, to, progress));
  };
  tween = Tweens::Start(*this, {.seconds = tweenTime, .ease = tweenType, .onStep = turn});
  skyboxTween = Tweens::Start(*this, {.seconds = tweenTime,
                                      .ease = skyboxTweenType,
                                      .onStep = [this](float progress) { UpdateSky(progress); }});
}

void SunAnimate::UpdateSky(float progress) const {
  const float thickness = Lerp(1.0f, 0.48f, progress);
  proceduralSkybox1->SetFloat("_AtmosphereThickness", thickness);
  // The second sky stays 0.19 thicker throughout: halfway, the first has 0.74 and the second 0.93.
  proceduralSkybox2->SetFloat("_AtmosphereThickness", thickness + 0.19f);
  cloudsMaterial->SetFloat("_Brightness", Lerp(0.65f, 1.0f, progress));
  for (const MaterialPtr& sky : {proceduralSkybox1, proceduralSkybox2}) {
    sky->SetColor("_SkyTint", Lerp(srcColor, dstColor, progress));
  }
}

}  // namespace tolm
