#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

inline const Vector2 kTileSize{1, 0.527f};
inline constexpr float kTileGap = 0.08f;
inline constexpr float kTileRadius = 0.045f;

/// For a film's picture, shown whole and without an outline.
MaterialPtr MakeTileMaterial();

/// The template of a tile: picture, caption, badges and rings.
void BuildTile(SceneObject& object);

}  // namespace tolm
