#include "home/world/WaterMobile.h"

#include <cmath>

#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace tolm {

void WaterMobile::OnFrame() {
  seconds += Time::Delta();
  const auto* renderer = Owner().Get<MeshRenderer>();
  if (!renderer || !renderer->material) return;

  Material& material = *renderer->material;
  const Vector4 scale4 = material.GetFloat("_WaveScale") * Vector4(1, 1, 0.4f, 0.45f);
  const Vector4 rate = material.GetColor("WaveSpeed") * scale4;
  Vector4 offset;
  for (int i = 0; i < 4; ++i)
    offset[i] = static_cast<float>(std::remainder(rate[i] * seconds / 20, 1.0));
  material.SetVector("_WaveOffset", offset);
  material.SetVector("_WaveScale4", scale4);
}

}  // namespace tolm
