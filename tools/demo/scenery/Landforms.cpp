/*
 * Defines the shapes and colours of the ground that `AddLand` draws. The functions that return a
 * `Land` scale a noise shape to metres and capture their arguments by value, so the result
 * outlives the call. The shapes take a place and a number of octaves, and `where` shifts the place
 * to pick another stretch of the same endless relief.
 */
#include <algorithm>

#include "demo/scenery/Land.h"

namespace tolm::demo {

Land Mountains(vec2 where, float tallest, float snowLine, vec3 skylight, vec3 sunlight) {
  return {.height =
              [=](vec2 place, int octaves) {
                // Flat within 1000 m and at full height from 3000 m. The 8 m taken off put the
                // flat part below the water level, so the shoreline forms where the slopes rise
                // through 0.
                const float inland = Ramp(1000, 3000, glm::length(place));
                return tallest * inland * Peaks(place / 1900.0f + where, octaves) - 8;
              },
          .color =
              [=](vec3 point, vec3 normal) {
                const float patches = Fractal(point / 45.0f, 3, 0.8f);
                // Patchy noise scales the height, so the borders of grass, rock and snow are
                // ragged rather than level.
                const float level = point.y * (0.5f + patches);
                // Dividing by `normal.y` brings rock lower on steep ground: at a level of 130 m, a
                // slope with a normal of 0.5 counts as 260 m and is bare.
                const vec3 ground = glm::mix(Rgb(0x3c5c38) * (0.3f + patches), Rgb(0x77706e),
                                             Ramp(90, 260, level / normal.y));
                // Snow needs height and a hold: none stays where the ground is steeper than about
                // 63 degrees, and it lies fully below 52.
                const float snow =
                    Ramp(0.85f, 1.1f, level / snowLine) * Ramp(0.45f, 0.62f, normal.y);
                return glm::mix(ground, vec3(1), snow);
              },
          .nearest = 1000,
          .haze = 11000,
          .skylight = skylight,
          .sunlight = sunlight};
}

Land Desert(vec2 where, vec3 skylight, vec3 sunlight) {
  const auto height = [=](vec2 place, int octaves) {
    return 30 * Dunes(place / 130.0f + where, octaves);
  };
  return {.height = height,
          .color =
              [](vec3 point, vec3) {
                const vec2 place(point.x, point.z);
                // Ripples about 3 m apart, bent by noise. They fade between 40 and 220 m, before
                // they get too fine for the pixels.
                const float ripple = std::sin(1.8f * place.x + place.y + 9 * Noise(place * 0.09f));
                return Rgb(0xf0a868) * (0.95f + 0.03f * ripple * Ramp(220, 40, glm::length(place)));
              },
          .eyeHeight = 110,
          .farthest = 5000,
          .haze = 2600,
          .skylight = skylight,
          .sunlight = sunlight};
}

Land Meadow(vec3 dark, vec3 light, float haze) {
  // `Fractal` centres on 0.5, so the ground stays within 0.25 m of level.
  return {.height = [](vec2 place,
                       int octaves) { return 0.5f * Fractal(place / 3.0f, octaves) - 0.25f; },
          .color =
              [=](vec3 point, vec3) {
                const float growth = Fractal(vec2(point.x, point.z), 7, 0.75f);
                return glm::mix(dark, light, Ramp(0.25f, 0.8f, growth));
              },
          .farthest = 300,
          .haze = haze,
          .skylight = vec3(0.8f),
          .sunlight = vec3(0.5f)};
}

float Peaks(vec2 place, int octaves) {
  float sum = 0;
  // Detail gathers on the ridges and leaves the valleys smooth.
  for (float weight = 0.6f; octaves-- > 0; place = NextOctave(place)) {
    // Highest where the noise crosses 0.5, which makes creases into ridges. The next octave keeps
    // 0.55 of the weight on a ridge but 0.33 in a valley.
    const float ridge = 1 - std::abs(2 * Noise(place) - 1);
    sum += weight * ridge * ridge;
    weight *= 0.33f + 0.22f * ridge;
  }
  return sum;
}

// Ignores the octaves, so near, far and shadow heights agree exactly.
float Dunes(vec2 place, int) {
  const float across = place.x * 0.9f + place.y * 0.5f + 1.7f * Fractal(place * 0.7f, 2, 0.35f);
  // A long gentle side, a sharp crest and a short steep side.
  const float wave = glm::fract(across);
  // Climbs over 68 percent of the wave and drops over the rest: 0.34 and 0.84 both give 0.5. The
  // curve below flattens the trough but keeps the crest sharp.
  const float rise = std::min(wave / 0.68f, (1 - wave) / 0.32f);
  return rise * rise * (2 - rise) * (0.25f + 0.75f * Noise(place * 0.9f, 3)) +
         0.8f * Noise(place * 0.3f, 4);
}

float Mesas(vec2 place, int octaves) {
  const float rock = Fractal(place, octaves, 0.47f);
  // A broad slope, then a cliff: half the height comes while `rock` goes from 0.63 to 0.655.
  return 0.35f * Ramp(0.45f, 0.66f, rock) + 0.5f * Ramp(0.63f, 0.655f, rock) + 0.2f * rock;
}

float Billows(vec2 place, int octaves) {
  float sum = 0;
  // Runs two octaves fewer than asked for, so 2 or less gives flat ground.
  for (float weight = 0.6f; octaves-- > 2; weight *= 0.42f, place = NextOctave(place)) {
    const float puff = 2 * Noise(place) - 1;
    // The 0.02 rounds the crease where `puff` passes through 0.
    sum += weight * std::sqrt(puff * puff + 0.02f);
  }
  return sum;
}

}  // namespace tolm::demo
