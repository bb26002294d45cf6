#pragma once

#include "demo/scenery/Scenery.h"

namespace tolm::demo {

struct Sky {
  vec3 zenith;
  vec3 middle;
  vec3 horizon;
  vec3 sun = Direction(0.3f, 0.1f);  ///< Or the moon.
  vec3 sunlight{0};
  float sunRadius = 0.022f;
  float clouds = 0;  ///< How much of the sky they cover.
  vec3 cloudLight{1};
  vec3 cloudShade{0.5f};

  /// The air alone, which is also what distant things fade into.
  vec3 Air(vec3 direction) const;
};

void AddSky(Scenery& scenery, const Sky& sky);
void AddStars(Scenery& scenery, int count);
void AddMilkyWay(Scenery& scenery);
void AddNebula(Scenery& scenery, vec3 cool, vec3 warm, float seed);
/// A banded giant with rings.
void AddPlanet(Scenery& scenery, vec3 direction, float radius);

/// Shimmering curtains of light with one colour at the hem and another above.
void AddAurora(Scenery& scenery, vec3 hem, vec3 crown);
/// Shafts of light that fan out from `source` and play slowly.
void AddSunbeams(Scenery& scenery, vec3 source, vec3 color);

}  // namespace tolm::demo
