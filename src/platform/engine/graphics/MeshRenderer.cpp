/*
 * Adds one item to the draw list, in which a surround takes the place of any mesh.
 */
#include "platform/engine/graphics/MeshRenderer.h"

namespace tolm {

void MeshRenderer::Draw(DrawList& list) {
  if (!material || (!mesh && !surround)) return;
  DrawItem item{
      .geometry = mesh, .localToWorld = GetTransform().LocalToWorld(), .material = material};
  if (surround) item.geometry = Surround{};
  list.items.push_back(std::move(item));
}

}  // namespace tolm
