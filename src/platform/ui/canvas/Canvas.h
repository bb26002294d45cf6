#pragma once

#include <vector>

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/ui/canvas/Graphic.h"

namespace tolm {

class GraphicRaycaster;

/// A graphic with all that the objects above it do to it.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  float alpha = 1;
  bool drawn = true;
  bool blocksRaycasts = true;
  std::optional<ClipArea> clip;
  GraphicRaycaster* raycaster = nullptr;  ///< The one in charge; null when it is switched off.
};

/// Draws the graphics on and below its object, in the world, parents before children. Disabling it
/// hides them all while their objects go on running.
///
/// A canvas inside another is drawn after the rest of the outer one, and the inner canvases by
/// `sortingOrder` and then from far to near, so that one which comes forward covers its neighbours.
class Canvas : public Drawable {
 public:
  int renderQueue = RenderQueue::kInterface;
  Ref<Camera> eventCamera;

  int Queue() const override { return renderQueue; }
  void Draw(DrawList& list) override;

  /// The graphics of all canvases, back to front as the viewer sees them.
  static std::vector<PlacedGraphic> AllGraphics();

 private:
  void OnAttach() override { RectTransform::Of(Owner()); }

  /// Nothing for an inner canvas: the outermost one speaks for it.
  void Collect(Vector3 eye, std::vector<PlacedGraphic>& graphics);
};

}  // namespace tolm
