#pragma once

#include <functional>

#include "demo/scenery/Sky.h"

namespace tolm::demo {

/// Ground whose height is a function of place, in metres, with the viewer over the origin.
struct Land {
  /// `octaves` says how much detail is worth computing.
  std::function<float(vec2 place, int octaves)> height;
  std::function<vec3(vec3 point, vec3 normal)> color;
  float eyeHeight = 2;
  float nearest = 0.01f;  ///< Nothing closer is drawn: for a shore seen across water.
  float farthest = 9000;
  float haze = 5000;  ///< The distance at which most is lost in the air.
  vec3 skylight{0.4f};
  vec3 sunlight{1};
};

void AddLand(Scenery& scenery, const Sky& sky, const Land& land);

/// Turns everything below the horizon into water that mirrors what has been added so far.
void AddWater(Scenery& scenery, vec3 depths, float choppiness);

/// A ring of mountains around a lake, with snow above `snowLine` metres.
Land Mountains(vec2 where, float tallest, float snowLine, vec3 skylight, vec3 sunlight);
/// Dunes from well above their crests.
Land Desert(vec2 where, vec3 skylight, vec3 sunlight);
/// Nearly level ground in two colours.
Land Meadow(vec3 dark, vec3 light, float haze);

// Shapes for `Land::height`, from 0 to about 1, with features about one unit across.
float Peaks(vec2 place, int octaves);
float Dunes(vec2 place, int octaves);
float Mesas(vec2 place, int octaves);
float Billows(vec2 place, int octaves);

}  // namespace tolm::demo
