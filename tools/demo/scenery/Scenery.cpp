/*
 * Keeps painters in the order they were added and replays them for each frame; consecutive still
 * things share one layer until an animation closes it.
 */
#include "demo/scenery/Scenery.h"

namespace tolm::demo {

Panorama& Scenery::Still() {
  if (still) return *still;
  // A layer at the very bottom replaces the frame's old pixels; later ones must let the picture
  // beneath show through.
  const cairo_operator_t blend = painters.empty() ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER;
  painters.push_back([layer = still.emplace(), blend](Panorama& frame, float) {
    cairo_set_operator(frame.Pen(), blend);
    cairo_set_source_surface(frame.Pen(), cairo_get_target(layer.Pen()), 0, 0);
    cairo_paint(frame.Pen());
  });
  return *still;
}

void Scenery::Animate(Painter painter) {
  // The layer's painter keeps its own handle to the pixels; the next still thing gets a new layer,
  // in front of this animation.
  still.reset();
  painters.push_back(std::move(painter));
}

void Scenery::Draw(Panorama& frame, float phase) const {
  for (const Painter& painter : painters) {
    cairo_save(frame.Pen());
    painter(frame, phase);
    cairo_restore(frame.Pen());
  }
}

}  // namespace tolm::demo
