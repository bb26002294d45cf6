#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Mesh.h"

namespace tolm {

/// How a rectangle's edge is drawn; lengths are in the rectangle's own units.
struct Shape {
  float cornerRadius = 0;  ///< Half the shorter side, or more, gives a pill or a disc.
  float strokeWidth = 0;   ///< Above 0, only a line of this width inside the edge is drawn.
  float softness = 0;      ///< Above 0, the edge fades inwards over this length, like a shadow.
};

enum class Fill {
  Whole,
  Horizontal,  ///< From the left.
  Radial,      ///< Clockwise from the top.
};

enum class Fit {
  Stretch,
  Cover,  ///< Crops the picture to the rectangle, keeping its proportions.
};

/// A rectangle in the xy plane, seen from both sides.
struct Quad {
  Rect rect;
  TexturePtr texture;  ///< Null draws the material's main texture, or white without one.
  Fit fit = Fit::Stretch;
  Shape shape;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
};

/// Covers the whole view, like the sky, but in its turn among the other items.
struct Surround {};

/// Only what lies inside `rect` is drawn, once taken to the clip's own space.
struct ClipArea {
  Matrix4 worldToClip;
  Rect rect;
};

struct DrawItem {
  std::variant<Quad, MeshPtr, Surround> geometry;
  Matrix4 localToWorld;
  MaterialPtr material;  ///< A quad without one is drawn as its texture times `tint`.
  Color tint = kWhite;
  std::optional<ClipArea> clip;
};

/// One frame's picture, ready for the renderer.
struct DrawList {
  Vector3 eyePosition;  ///< Midway between the eyes.
  Quaternion eyeRotation;
  float time = 0;

  Color background = kBlack;  ///< Shown when there is no sky.
  MaterialPtr sky;
  std::vector<DrawItem> items;  ///< Back to front.
};

}  // namespace tolm
