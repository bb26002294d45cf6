/*
 * Finds the object that a ray hits, among the canvases' graphics and the box colliders. Raycast
 * takes the topmost graphic that HitGraphic accepts, then lets a nearer collider replace it.
 */
#include "platform/ui/pointer/Raycast.h"

#include <algorithm>
#include <limits>

#include "platform/ui/canvas/Canvas.h"

namespace tolm {
namespace {

std::optional<float> HitGraphic(const PlacedGraphic& placed, const Ray& ray) {
  const Graphic& graphic = *placed.graphic;
  if (!placed.raycaster || !placed.blocksRaycasts || !graphic.raycastTarget) return std::nullopt;

  const auto hit = graphic.GetRectTransform().HitPlane(ray);
  if (!hit || !graphic.GetRectTransform().GetRect().Contains(hit->local)) return std::nullopt;

  const Vector3 point = ray.At(hit->distance);
  if (const auto& clip = placed.clip) {
    // The clip has a space of its own, so the world point is converted first. A graphic cannot be
    // hit where it is clipped away.
    if (!clip->rect.Contains(Vector2(clip->worldToClip * Vector4(point, 1)))) return std::nullopt;
  }
  // One filter that refuses is enough to let the ray go on to the graphics underneath.
  for (RaycastFilter* filter : graphic.Owner().GetAll<RaycastFilter>()) {
    if (!filter->AcceptsHit(point)) return std::nullopt;
  }
  return hit->distance;
}

}  // namespace

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
  // In the object's own space, relative to the center, the sides of the box lie square to the
  // axes.
  const Vector3 origin = GetTransform().InverseTransformPoint(ray.origin) - center;
  // Left at its converted length, so that the results below are still distances along the world
  // ray when the object is scaled.
  const Vector3 step = GetTransform().InverseTransformPoint(ray.At(1)) - center - origin;
  // Starting at 0 rules out boxes behind the ray, and gives 0 for a ray that starts inside.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    // A ray parallel to these two sides is either between them all the way or misses the box.
    if (step[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[axis]) / step[axis];
    const float b = (half - origin[axis]) / step[axis];
    // The ray is in the box while it is between all three pairs of sides. Spans of 2 to 4 and 3 to
    // 5 overlap from 3 to 4; spans of 2 to 4 and 5 to 6 give enter 5 and leave 4, a miss.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

RaycastHit Raycast(const Ray& ray) {
  RaycastHit best;
  const std::vector<PlacedGraphic> graphics = Canvas::AllGraphics();
  // Runs from the last graphic to the first and stops at the first hit, so drawing order decides
  // between graphics, not distance.
  for (auto placed = graphics.rbegin(); placed != graphics.rend() && !best.object; ++placed) {
    if (const auto distance = HitGraphic(*placed, ray)) {
      best = {placed->graphic->Owner(), ray.At(*distance), *distance};
    }
  }
  for (const BoxCollider* collider : BoxCollider::All()) {
    const auto distance = collider->Hit(ray);
    // At equal distances the graphic, or the earlier collider, stays.
    if (distance && (!best.object || *distance < best.distance)) {
      best = {collider->Owner(), ray.At(*distance), *distance};
    }
  }
  return best;
}

}  // namespace tolm
