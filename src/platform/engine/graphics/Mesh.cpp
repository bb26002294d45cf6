/*
 * Builds a quad of side 1 and a sphere of radius 1, both centred on the origin, at the first
 * request, and returns the same shared mesh from then on.
 */
#include "platform/engine/graphics/Mesh.h"

namespace tolm {
namespace {

Mesh MakeQuad() {
  Mesh mesh{.indices = {0, 2, 1, 2, 3, 1}, .twoSided = true};
  for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
    // Corner (1, 0) lands at (0.5, -0.5).
    mesh.vertices.push_back({Vector3(uv - 0.5f, 0), -kForward, uv});
  }
  return mesh;
}

Mesh MakeSphere() {
  constexpr std::uint32_t kColumns = 24;
  constexpr std::uint32_t kRows = 12;
  Mesh mesh;
  for (std::uint32_t row = 0; row <= kRows; ++row) {
    // Column 24 repeats the positions of column 0 with u = 1, so the texture does not run
    // backwards across the seam.
    for (std::uint32_t column = 0; column <= kColumns; ++column) {
      const Vector2 uv = Vector2(column, row) / Vector2(kColumns, kRows);
      const Vector3 point = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kForward;
      mesh.vertices.push_back({point, point, uv});
      if (row == kRows || column == kColumns) continue;
      // Each row holds 25 vertices, so cell 0 gives the triangles 0, 25, 1 and 25, 26, 1.
      const std::uint32_t here = row * (kColumns + 1) + column;
      const std::uint32_t above = here + kColumns + 1;
      mesh.indices.insert(mesh.indices.end(), {here, above, here + 1, above, above + 1, here + 1});
    }
  }
  return mesh;
}

}  // namespace

MeshPtr Mesh::Quad() {
  static const MeshPtr quad = std::make_shared<Mesh>(MakeQuad());
  return quad;
}

MeshPtr Mesh::Sphere() {
  static const MeshPtr sphere = std::make_shared<Mesh>(MakeSphere());
  return sphere;
}

}  // namespace tolm
