/*
 * Works out an object's rectangle from its parent's rectangle, its anchors, pivot and size delta,
 * and keeps the transform's local position in line with them. The setters for these store their
 * value and call Refresh, which caches `anchorPoint` and `rect` and passes a changed rectangle on
 * to the children. The anchored position is not stored: it is the local position less
 * `anchorPoint`, so moving the transform directly changes it too.
 */
#include "platform/ui/layout/RectTransform.h"

#include <cmath>

#include "platform/ui/layout/RowLayout.h"

namespace tolm {

RectTransform& RectTransform::Of(SceneObject& object) {
  RectTransform* existing = object.Get<RectTransform>();
  return existing ? *existing : object.Add<RectTransform>();
}

Vector3 RectTransform::AnchoredPosition3D() const {
  return GetTransform().LocalPosition() - Vector3(anchorPoint, 0);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  SetAnchoredPosition3D({position, GetTransform().LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  GetTransform().SetLocalPosition(position + Vector3(anchorPoint, 0));
}

void RectTransform::SetSize(Vector2 size) {
  // Anchors that stand apart already supply part of the size. In a parent 10 wide, anchors at 0.2
  // and 0.7 give 5, so a size of 8 needs a delta of 3.
  const Vector2 betweenAnchors = (anchorMax - anchorMin) * ParentRect().Size();
  SetSizeDelta(size - betweenAnchors);
}

void RectTransform::Stretch(Vector2 inset) {
  pivot = {0.5f, 0.5f};
  // The inset counts twice, once for each of two opposite sides. Pivot and delta are written
  // directly so that the one Refresh in SetAnchors applies them together with the anchors.
  sizeDelta = -2.0f * inset;
  SetAnchors({0, 0}, {1, 1});
  // Comes last because Refresh keeps the anchored position the object had before.
  SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
  return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y),
          corner(rect.max.x, rect.max.y), corner(rect.max.x, rect.min.y)};
}

Vector3 RectTransform::WorldCenter() const {
  return GetTransform().TransformPoint({rect.Center(), 0});
}

std::optional<RectTransform::PlaneHit> RectTransform::HitPlane(const Ray& ray) const {
  const Transform& transform = GetTransform();
  // The object's z axis in the world. Its length need not be 1, since it cancels out in the
  // division below.
  const Vector3 normal(transform.LocalToWorld()[2]);
  const float approach = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would mean dividing by nearly zero.
  if (std::abs(approach) < 1e-12f) return std::nullopt;
  const float distance = glm::dot(transform.Position() - ray.origin, normal) / approach;
  // A plane behind the ray's origin, or through it, is no hit.
  if (distance <= 0) return std::nullopt;
  return PlaneHit{distance, Vector2(transform.InverseTransformPoint(ray.At(distance)))};
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Owner().Parent();
  const RectTransform* above = parent ? parent->Get<RectTransform>() : nullptr;
  return above ? above->rect : Rect{};
}

void RectTransform::Refresh() {
  const Rect around = ParentRect();
  const Vector2 span = (anchorMax - anchorMin) * around.Size();
  const Vector2 newAnchorPoint = around.min + anchorMin * around.Size() + span * pivot;
  if (newAnchorPoint != anchorPoint) {
    // Must be read while `anchorPoint` still has its old value. If the anchor point moves from 2
    // to 5 and the local position is 3, the anchored position is 1 and the new local position 6.
    const Vector3 anchored = AnchoredPosition3D();
    anchorPoint = newAnchorPoint;
    SetAnchoredPosition3D(anchored);
  }

  const Vector2 size = span + sizeDelta;
  // The origin of the own space is the pivot: a width of 4 with a pivot of 0.25 runs from -1 to 3.
  const Rect newRect{-pivot * size, (1.0f - pivot) * size};
  // Children depend on this rectangle alone, so the descent can end here when it is unchanged.
  if (newRect == rect) return;
  rect = newRect;
  for (const SceneObject* child : Owner().Children()) {
    if (auto* below = child->Get<RectTransform>()) below->Refresh();
  }
  // A row places its items by their sizes, so a new size calls for a new layout.
  if (auto* row = Owner().Parent() ? Owner().Parent()->Get<RowLayout>() : nullptr)
    row->Invalidate();
}

}  // namespace tolm
