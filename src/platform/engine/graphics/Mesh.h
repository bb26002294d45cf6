#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Math.h"

namespace tolm {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles, fixed once made. Their front is the side from which the corners run clockwise.
struct Mesh {
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  bool twoSided = false;

  /// A unit square around the origin, facing -z and seen from both sides.
  static MeshPtr Quad();
  /// A ball of radius 1, to be seen from outside.
  static MeshPtr Sphere();
};

}  // namespace tolm
