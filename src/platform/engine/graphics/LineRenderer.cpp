#include "platform/engine/graphics/LineRenderer.h"

namespace tolm {

void LineRenderer::Draw(DrawList& list) {
  if (!material) return;
  const float half = width / 2;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 step = points[i] - points[i - 1];
    const Vector2 along = Normalized(step);
    if (along == Vector2()) continue;

    // Each stretch is a pill: its edges are smooth, and its round ends close the joints.
    const Matrix4 placement(Vector4(along, 0, 0), Vector4(-along.y, along.x, 0, 0),
                            Vector4(kForward, 0), Vector4(points[i - 1], 0, 1));
    const Quad pill{.rect = {{-half, -half}, {glm::length(step) + half, half}},
                    .shape = {.cornerRadius = half}};
    list.items.push_back({.geometry = pill,
                          .localToWorld = GetTransform().LocalToWorld() * placement,
                          .material = material});
  }
}

}  // namespace tolm
