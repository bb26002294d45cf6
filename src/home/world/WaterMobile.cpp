/*
 * Works out each frame how far the four components of the material's wave offset have moved, from
 * the time since the scene loaded and not by adding up steps.
 */
#include "home/world/WaterMobile.h"

#include <cmath>

#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/scene/Scene.h"

namespace tolm {

void WaterMobile::OnFrame() {
  const auto* renderer = Owner().Get<MeshRenderer>();
  if (!renderer || !renderer->material) return;

  Material& material = *renderer->material;
  const Vector4 scale4 = material.GetFloat("_WaveScale") * Vector4(1, 1, 0.4f, 0.45f);
  const Vector4 rate = material.GetColor("WaveSpeed") * scale4;
  const Scene* scene = Owner().OwningScene();
  const double t = (Time::Now() - (scene ? scene->LoadedAt() : 0.0)) / 20;
  Vector4 offset;
  // Drops whole repeats and keeps -0.5 to 0.5, so 3.6 becomes -0.4. The product is a double, which
  // keeps the fraction exact enough after a long run.
  for (int i = 0; i < 4; ++i) offset[i] = static_cast<float>(std::remainder(rate[i] * t, 1.0));
  material.SetVector("_WaveOffset", offset);
  material.SetVector("_WaveScale4", scale4);
}

}  // namespace tolm
