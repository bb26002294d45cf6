/*
 * Paints ground into a panorama, column by column, from a height function. `PaintColumn` walks
 * outwards from the viewer and fills the rows by which each stretch of ground rises above the
 * nearer ones, so hidden ground costs no shading. `Shade` colours a point from its slope, the sky
 * and the sun, asks `Sunshine` whether hills block the sun, and fades the result into the air.
 */
#include "demo/scenery/Land.h"

#include <algorithm>

namespace tolm::demo {
namespace {

// For shading, which shows the finest relief. The outline makes do with 7 octaves and the shadows
// with 4, as they ask for many more heights.
constexpr int kFineOctaves = 9;

/// How much of the sun a point gets past the ground around it.
float Sunshine(const Land& land, vec3 point, vec3 sun) {
  // Puts the point on the same coarse ground that the probes are measured against; otherwise the
  // fine detail left out could shadow it.
  point.y = land.height({point.x, point.z}, 4);
  float light = 1;
  // At most nine probes towards the sun, from 15 m to under 2250 m for land that ends at 9000 m.
  // Clearance counts in proportion to the reach, which softens shadows with distance: at 15 m,
  // light is full from about 0.67 m above the ground and gone 1 m below it.
  for (float reach = land.farthest / 600; reach < land.farthest / 4 && light > 0; reach *= 1.8f) {
    const vec3 probe = point + sun * reach;
    light = std::min(light, 0.6f + 9 * (probe.y - land.height({probe.x, probe.z}, 4)) / reach);
  }
  return Ramp(0, 1, light);
}

vec3 Shade(const Land& land, const Sky& sky, vec2 place, float distance) {
  const vec3 point(place.x, land.height(place, kFineOctaves), place.y);
  const vec3 view = point - vec3(0, land.eyeHeight, 0);
  // The width of one pixel at this distance, so that the slope is taken over about what the pixel
  // covers and far ground does not turn to speckle.
  const float step = glm::length(view) * Panorama::kPixelAngle;
  const vec3 normal =
      glm::normalize(vec3(point.y - land.height(place + vec2(step, 0), kFineOctaves), step,
                          point.y - land.height(place + vec2(0, step), kFineOctaves)));
  float sun = Ramp(-0.1f, 0.7f, glm::dot(normal, sky.sun));
  if (sun > 0) sun *= Sunshine(land, point, sky.sun);
  const vec3 lit = land.color(point, normal) *
                   (land.skylight * (0.55f + 0.45f * normal.y) + land.sunlight * sun);
  // Haze alone may leave the far edge visible: 9000 m of land with a haze of 11000 m loses just 56
  // percent. The ramp takes the last 30 percent of the distance wholly into the sky.
  const float lost = std::max(1 - std::exp(-glm::length(view) / land.haze),
                              Ramp(0.7f, 1, distance / land.farthest));
  return glm::mix(lit, sky.Air(glm::normalize(view)), lost);
}

/// Walks outwards over the ground under one column, filling the column from the bottom up.
void PaintColumn(Panorama& picture, int column, float eye, const Sky& sky, const Land& land) {
  const float azimuth = Panorama::AzimuthOf(column);
  const vec2 outwards(std::sin(azimuth), std::cos(azimuth));
  // The eye moves at right angles to each column's own direction, which gives depth all the way
  // round.
  const vec2 origin = vec2(outwards.y, -outwards.x) * eye;
  const bool isShore = land.nearest > 1;

  // A shore starts just above the horizon, as the rows below belong to the water.
  int row = (isShore ? Panorama::kHeight / 2 : Panorama::kHeight) - 1;
  float skyline = static_cast<float>(row + 1);  // In rows, with the fraction.
  vec3 color(0);
  for (float distance = land.nearest, step = 0; distance < land.farthest; distance += step) {
    step = 0.007f * distance + 0.004f * land.eyeHeight;
    const float rise = land.height(origin + outwards * distance, 7) - land.eyeHeight;
    // The limit of 1 keeps `row` from going below 0, even for the last blend.
    const float top = std::max(Panorama::PixelOf(0, std::atan2(rise, distance)).y, 1.0f);
    if (top >= skyline) continue;
    for (; static_cast<float>(row) >= top; --row) {
      // Spreads the rows over the step just taken: the new top lies at `distance`, the old skyline
      // one step nearer.
      const float at = std::max(distance - step * (row - top) / (skyline - top), land.nearest);
      color = Shade(land, sky, origin + outwards * at, at);
      picture.Blend(column, row, vec4(color, 1));
    }
    skyline = top;
  }
  // The pixel that the skyline cuts through.
  if (color != vec3(0)) picture.Blend(column, row, vec4(color, 1) * (row + 1 - skyline));
}

}  // namespace

void AddLand(Scenery& scenery, const Sky& sky, const Land& land) {
  for (int column = 0; column < Panorama::kWidth; ++column) {
    PaintColumn(scenery.Still(), column, scenery.EyeOffset(), sky, land);
  }
}

}  // namespace tolm::demo
