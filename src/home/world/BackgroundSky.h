#pragma once

#include "home/grid/GridState.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Works out a sky's brightness from the sun and from whether a panel is open.
class BackgroundSky : public Component {
 public:
  MaterialPtr m;
  Ref<SceneObject> sun;
  Ref<SceneObject> c;      ///< The viewer's camera.
  float detailOrGrid = 0;  ///< 0 with the grid, 1 with a panel.

  /// Applies the brightness; nothing does so by itself.
  void Fade() const;

 private:
  void OnFirstFrame() override;
  void OnChangedGridState(GridState state);
};

}  // namespace tolm
