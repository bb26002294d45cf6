#pragma once

#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/scene/Scene.h"

namespace tolm {

struct GridShape {
  int columns = 0;  ///< In the window.
  int rows = 0;
  Vector3 position;
};

/// Makes `root` a flat grid that does not scroll, and gives the scene a pool of tiles for it.
CanvasBasedGrid& MakeGrid(Scene& scene, SceneObject& root, const GridShape& shape);

}  // namespace tolm
