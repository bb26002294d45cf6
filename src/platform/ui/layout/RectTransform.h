#pragma once

#include <array>
#include <optional>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Gives its object a rectangle, placed against the rectangle of the parent.
///
/// The two anchors are fractions of the parent's rectangle, from its bottom left. The size is the
/// distance between them plus `SizeDelta`. The pivot, a fraction of the own rectangle, is where the
/// object's origin lies; it stands `AnchoredPosition` away from the anchors. Changes apply at once.
class RectTransform : public Component {
 public:
  RectTransform() = default;
  explicit RectTransform(Vector2 size) : sizeDelta(size) {}

  /// The object's rectangle transform; one is added when it has none.
  static RectTransform& Of(SceneObject& object);

  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  Vector2 Pivot() const { return pivot; }
  Vector2 SizeDelta() const { return sizeDelta; }
  Vector2 AnchoredPosition() const { return Vector2(AnchoredPosition3D()); }
  Vector3 AnchoredPosition3D() const;

  /// These three keep the anchored position.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  /// Keeps the depth.
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPosition3D(Vector3 position);

  /// Sets the size that results, whatever the anchors are.
  void SetSize(Vector2 size);
  /// Fills the parent, less `inset` on each side.
  void Stretch(Vector2 inset = {});

  /// In the object's own space.
  const Rect& GetRect() const { return rect; }
  Vector2 Size() const { return rect.Size(); }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;
  Vector3 WorldCenter() const;

  struct PlaneHit {
    float distance;
    Vector2 local;
  };
  /// Where a ray meets the plane of the rectangle, inside it or not.
  std::optional<PlaneHit> HitPlane(const Ray& ray) const;

 private:
  void OnAttach() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }
  Rect ParentRect() const;
  void Refresh();

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta;
  Vector2 anchorPoint;  ///< In the parent's space.
  Rect rect;
};

}  // namespace tolm
