/*
 * Paints the sky and what hangs in it by working out a colour for each direction. Most layers go
 * onto the scenery's still picture in the order of the calls: those with alpha 1 hide what came
 * before, and those with alpha 0 only add light to it. Aurora and sunbeams instead fill pictures
 * of their own, which are added to every frame with a pulsing strength.
 */
#include "demo/scenery/Sky.h"

#include <algorithm>

namespace tolm::demo {
namespace {

// Brightens by a share of what is missing to white, so it cannot overshoot: 0.6 under a light of
// 0.5 gives 0.6 + 0.4 * 0.5 = 0.8.
vec3 Screen(vec3 color, vec3 light) { return color + (1.0f - color) * glm::min(light, 1.0f); }

vec3 WithClouds(vec3 color, const Sky& sky, vec3 direction) {
  // Projects the direction onto a flat layer overhead, so clouds shrink and crowd towards the
  // horizon. The 0.12 keeps the division finite there, and the sun's position shifts the pattern.
  const vec2 point =
      vec2(direction.x * 0.7f, direction.z * 1.3f) / (direction.y + 0.12f) + sky.sun.x * 40;
  // More cover lowers the bar: `clouds` of 0.5 gives 0.53, and 1 gives 0.38.
  const float threshold = 0.68f - 0.3f * sky.clouds;
  const float density = Fractal(point, 6, 0.56f);
  if (density < threshold) return color;
  // A cloud is bright where it thins out towards the sun.
  const float sunward = Fractal(point + vec2(sky.sun.x, sky.sun.z) * 0.2f, 4, 0.56f);
  const float lit = Ramp(-0.12f, 0.14f, density - sunward - 0.4f * (density - threshold));
  // This is 1 at the sun itself and under 0.01 at a right angle to it.
  const float nearSun = std::exp(5 * (glm::dot(direction, sky.sun) - 1));
  const vec3 cloud =
      Screen(glm::mix(sky.cloudShade, sky.cloudLight, lit), sky.sunlight * nearSun * 0.45f);
  const float cover = Ramp(threshold, threshold + 0.16f, density) * Ramp(0, 0.16f, direction.y);
  return glm::mix(color, cloud, cover * 0.92f);
}

/// Adds light that waxes and wanes, `offset` of a loop after its fellows.
void AddPulsingLight(Scenery& scenery, const Panorama& light, float offset, int rows) {
  // The painter's copy of `light` shares the pixels and keeps them alive after the caller's own is
  // gone.
  scenery.Animate([=](Panorama& frame, float phase) {
    // The clip limits the work to the rows that hold light. Scenery::Draw restores the pen
    // afterwards, so neither clip nor operator reaches the next painter.
    cairo_rectangle(frame.Pen(), 0, 0, Panorama::kWidth, rows);
    cairo_clip(frame.Pen());
    cairo_set_operator(frame.Pen(), CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(frame.Pen(), cairo_get_target(light.Pen()), 0, 0);
    // The strength swings between 0.2 and 1, once in a loop.
    cairo_paint_with_alpha(frame.Pen(), 0.6 + 0.4 * std::sin(kTurn * (phase + offset)));
  });
}

}  // namespace

vec3 Sky::Air(vec3 direction) const {
  // Below the horizon the height stays 0, so the colours of the horizon carry on downwards.
  const float height = std::max(direction.y, 0.0f);
  // A straight distance between unit vectors, from 0 at the sun to 2 opposite it. At height 0.2
  // the horizon's share is about 0.45 for a distance of 0 and 0.08 for 2.
  const float fromSun = glm::distance(direction, sun);
  // The colour of the horizon climbs higher on the sun's side.
  const vec3 low =
      glm::mix(middle, horizon, std::exp(-height * (4 + 3 * fromSun)) * (1 - 0.2f * fromSun));
  const vec3 air = glm::mix(low, zenith, Ramp(0.05f, 0.75f, height));
  // A wide halo and a tight glare, both centred on the sun.
  return Screen(air,
                sunlight * (0.4f * std::exp(-3.5f * fromSun) + 0.7f * std::exp(-14 * fromSun)));
}

void AddSky(Scenery& scenery, const Sky& sky) {
  scenery.Still().Paint([&](vec3 direction) {
    const float beyondRim = glm::distance(direction, sky.sun) - sky.sunRadius;
    vec3 color = sky.Air(direction);
    // The disc's edge softens over 0.003 beyond the rim.
    if (sky.sunRadius > 0) color = Screen(color, vec3(1, 0.98f, 0.9f) * Ramp(0.003f, 0, beyondRim));
    if (sky.clouds > 0 && direction.y > 0) color = WithClouds(color, sky, direction);
    return vec4(color, 1);
  });
}

void AddStars(Scenery& scenery, int count) {
  cairo_t* pen = scenery.Still().Pen();
  Dice dice(count);
  for (int i = 0; i < count; ++i) {
    // An even spread of sines is an even spread over the sphere; even elevations would crowd the
    // stars at the poles.
    const float elevation = std::asin(dice(-0.999f, 0.999f));
    // The ninth power leaves few bright stars: only draws above about 0.975 pass 0.8 and get a
    // glow.
    const float brightness = std::pow(dice(), 9.0f);
    const vec3 color = glm::mix(Rgb(0xa8c4ff), Rgb(0xffe2c0), dice());
    // Distance and height put the star on a sphere of radius 1, so its sizes in metres are in
    // effect radians.
    Billboard{dice(-kPi, kPi), std::cos(elevation)}.Sprite(pen, std::sin(elevation), [&] {
      if (brightness > 0.8f) Glow(pen, 0.008f, color, 0.6f);
      cairo_arc(pen, 0, 0, 0.001f + 0.0008f * brightness, 0, kTurn);
      Fill(pen, color, 0.3f + 0.7f * brightness);
    });
  }
}

void AddMilkyWay(Scenery& scenery) {
  const vec3 pole = glm::normalize(vec3(0.62f, -0.75f, 0.2f));
  scenery.Still().Paint(
      [&](vec3 direction) {
        // The band follows the great circle at right angles to `pole`.
        const float off = glm::dot(direction, pole);
        const float band = std::exp(-30 * off * off);
        // Leaves early where the band is too faint to see, which saves the costly noise.
        if (band < 0.005f) return vec4(0);
        const float dust = Ramp(0.42f, 0.62f, Fractal(direction * 7.0f + 9.0f, 5, 0.65f)) *
                           std::exp(-180 * off * off);
        const float stars = Fractal(direction * 5.0f, 7, 0.75f);
        const vec3 tint = glm::mix(Rgb(0x5560c0), Rgb(0xffcfae), band * band);
        return vec4(tint * band * stars * (0.6f + 0.35f * direction.z) * (1 - 0.85f * dust), 0);
      },
      0);
}

void AddNebula(Scenery& scenery, vec3 cool, vec3 warm, float seed) {
  scenery.Still().Paint([&](vec3 direction) {
    const vec3 point = direction * 1.9f + seed;
    // Each noise bends the coordinates of the next, swirl into gas and gas into dust, which gives
    // curling shapes.
    const float swirl = Fractal(point * 1.5f, 3);
    const float gas = Fractal(point + swirl * 1.3f, 7, 0.6f) + 0.07f * direction.z;
    const float dust = Ramp(0.5f, 0.66f, Fractal(point * 2.2f + gas * 1.6f, 4, 0.62f));
    const vec3 light =
        glm::mix(cool, warm, Ramp(0.38f, 0.62f, swirl)) * Ramp(0.36f, 0.8f, gas) * 2.0f +
        glm::length(warm) * Ramp(0.6f, 0.9f, gas);
    // The exponential compresses strong light instead of cutting it off: 2 becomes 0.86. The layer
    // is opaque, so stars must be added after it.
    return vec4(Rgb(0x050614) + 1.0f - glm::exp(-light * (1 - 0.85f * dust)), 1);
  });
}

// The planet's centre lies one unit away, so `centre` must be a unit vector and `radius` is
// measured against that distance.
void AddPlanet(Scenery& scenery, vec3 centre, float radius) {
  const vec3 axis = glm::normalize(vec3(0.32f, 0.92f, -0.42f));
  const vec3 light = glm::normalize(vec3(-0.85f, 0.4f, -0.3f));
  scenery.Still().Paint([&](vec3 direction) {
    const float along = glm::dot(direction, centre);
    if (along < 0.5f) return vec4(0);
    // How far the line of sight passes from the centre. Looking straight at a planet of radius
    // 0.3, `miss` is 0 and `toSurface` is 0.7. Beyond the rim the root is held at 0, so the soft
    // edge still has a normal.
    const float miss = std::sqrt(std::max(1 - along * along, 0.0f));
    const float toSurface = along - std::sqrt(std::max(radius * radius - miss * miss, 0.0f));
    const vec3 normal = glm::normalize(direction * toSurface - centre);
    const float latitude = glm::dot(normal, axis) * 7 + 0.35f * Fractal(normal * 6.0f, 3);
    const vec3 bands =
        glm::mix(Rgb(0xb4703f), Rgb(0xfbe6bd), Ramp(0.25f, 0.7f, Fractal(vec2(latitude, 1), 4)));
    const vec4 globe = vec4(bands * (0.04f + Ramp(-0.2f, 0.9f, glm::dot(normal, light))), 1) *
                       Ramp(radius + 0.003f, radius, miss);

    // Where the line of sight meets the plane of the rings; a negative value lies behind the
    // viewer.
    const float toPlane = glm::dot(centre, axis) / glm::dot(direction, axis);
    const vec3 onPlane = direction * toPlane - centre;
    const float out = glm::length(onPlane) / radius;
    if (toPlane < 0 || out > 2.4f) return globe;
    // Only the half turned away from the light can be in shadow, and there only within about a
    // radius of the line through the centre along the light.
    const float shade = glm::dot(onPlane, light) > 0
                            ? 1
                            : Ramp(0.9f, 1.05f, glm::length(glm::cross(onPlane, light)) / radius);
    const vec4 ring = vec4(Rgb(0xead6b4) * (0.1f + 0.9f * shade), 1) * Ramp(1.3f, 1.36f, out) *
                      Ramp(2.3f, 2.25f, out) *
                      Ramp(0.2f, 0.65f, Fractal(vec2(out * 9, 4), 3, 0.7f));
    // Both distances run along the same line of sight, so the nearer of ring and globe is laid
    // over the other.
    return toPlane < toSurface ? ring + globe * (1 - ring.a) : globe + ring * (1 - globe.a);
  });
}

void AddAurora(Scenery& scenery, vec3 hem, vec3 crown) {
  for (int curtain = 0; curtain < 3; ++curtain) {
    Panorama light;
    light.Paint(
        [&](vec3 direction) {
          // Only the compass direction feeds the noise, as a point on a circle, so the curtain
          // joins up all the way round.
          const vec2 around = glm::normalize(vec2(direction.x, direction.z));
          const float foot = 0.1f * curtain - 0.1f +
                             0.55f * Fractal(around * 1.6f + 9.0f * curtain + hem.r, 2, 0.4f);
          const float above = direction.y - foot;
          if (above < -0.03f) return vec4(0);
          const float rays = Fractal(around * 22.0f + above * 1.5f + 5.0f * curtain, 3, 0.6f);
          // Bright rays fade more slowly with height and so reach farther up. The light also dies
          // out towards the zenith, where all the rays would converge.
          const float strength = Ramp(-0.03f, 0.025f, above) * std::exp(-above * (11 - 11 * rays)) *
                                 Ramp(0.98f, 0.7f, direction.y) * (0.3f + rays) *
                                 Ramp(0.15f, 0.7f, Noise(around * 2.0f, curtain) + 0.2f * around.y);
          return vec4(glm::mix(hem, crown, Ramp(0.03f, 0.3f, above)) * strength * 0.85f, 0);
        },
        0);
    // The three curtains pulse a third of a loop apart, and only the rows above the horizon are
    // drawn.
    AddPulsingLight(scenery, light, curtain / 3.0f, Panorama::kHeight / 2);
  }
}

void AddSunbeams(Scenery& scenery, vec3 source, vec3 color) {
  for (int fan = 0; fan < 2; ++fan) {
    Panorama light;
    light.Paint([&](vec3 direction) {
      const float away = glm::distance(direction, source);
      // Directions in one plane through `source` share the same normal, so the noise is constant
      // along lines that fan out from it.
      const float beam = Noise(glm::normalize(glm::cross(direction, source)) * 7.0f + 20.0f * fan);
      return vec4(color * Ramp(0.3f, 1, beam) * Ramp(0, 0.25f, away) * Ramp(1.5f, 0.2f, away), 0);
    });
    AddPulsingLight(scenery, light, fan / 2.0f, Panorama::kHeight);
  }
}

}  // namespace tolm::demo
