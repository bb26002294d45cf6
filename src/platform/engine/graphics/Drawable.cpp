/*
 * Assembles a frame's picture: the viewer's camera gives the view and the background, then each
 * drawable appends its own items in sorted order.
 */
#include "platform/engine/graphics/Drawable.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/Camera.h"

namespace tolm {

std::vector<Drawable*> Drawable::InDrawOrder(Vector3 eye) {
  std::vector<Drawable*> drawables = All();
  std::ranges::stable_sort(drawables, {}, [&](const Drawable* drawable) {
    // The distance is negated to put the farther one first: 5 and 2 become -5 and -2. Full ties
    // keep their order in All.
    return std::tuple(drawable->Queue(), drawable->sortingOrder,
                      -glm::distance(eye, drawable->GetTransform().Position()));
  });
  return drawables;
}

DrawList BuildDrawList() {
  DrawList list{.time = Time::Now()};
  const Camera* camera = Camera::Viewer();
  // Without a camera the list carries only the time and no items.
  if (!camera) return list;

  list.eyePosition = camera->GetTransform().Position();
  list.eyeRotation = camera->GetTransform().Rotation();
  list.background = camera->background;
  list.sky = Sky::Get();
  for (Drawable* drawable : Drawable::InDrawOrder(list.eyePosition)) {
    Guarded(*drawable, [&] { drawable->Draw(list); });
  }
  return list;
}

}  // namespace tolm
