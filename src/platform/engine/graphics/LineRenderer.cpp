#include "platform/engine/graphics/LineRenderer.h"

namespace tolm {

void LineRenderer::Draw(DrawList& list) {
  if (!material) return;
  // A hard edge turns ragged on a line of a pixel or two. Twice as wide and fading from the middle
  // to both sides, it puts down as much colour and stays smooth.
  const float reach = width;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 step = points[i] - points[i - 1];
    const Vector2 along = Normalized(step);
    if (along == Vector2()) continue;

    // Each stretch is a pill: its round ends close the joints.
    const Matrix4 placement(Vector4(along, 0, 0), Vector4(-along.y, along.x, 0, 0),
                            Vector4(kForward, 0), Vector4(points[i - 1], 0, 1));
    const Quad pill{.rect = {{-reach, -reach}, {glm::length(step) + reach, reach}},
                    .shape = {.cornerRadius = reach, .softness = reach}};
    list.items.push_back({.geometry = pill,
                          .localToWorld = GetTransform().LocalToWorld() * placement,
                          .material = material});
  }
}

}  // namespace tolm
