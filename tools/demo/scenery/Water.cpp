/*
 * Fills the lower half of each frame with a rippled mirror image of the upper half. The shifts are
 * worked out once, when the water is added, and each frame only mixes and applies them. Water
 * reflects what earlier painters drew, so it must be added after whatever should appear in it.
 */
#include <algorithm>

#include "demo/scenery/Land.h"

namespace tolm::demo {
namespace {

/// How the waves at one pixel shift the reflection, in pixels, at two moments a quarter period
/// apart. Any other moment is a mix of the two.
struct Ripple {
  vec2 now{0};
  vec2 later{0};
};

std::vector<Ripple> Ripples(float eye, float choppiness) {
  constexpr float kEyeHeight = 2.5f;
  constexpr int kHorizon = Panorama::kHeight / 2;
  std::vector<Ripple> ripples;
  ripples.reserve(Panorama::kWidth * kHorizon);
  for (int row = kHorizon; row < Panorama::kHeight; ++row) {
    const float dip = -Panorama::ElevationOf(row);
    // Where the line of sight meets flat water: a dip of 0.1 radians reaches about 25 metres.
    const float distance = kEyeHeight / std::tan(dip);
    // Far away, waves smaller than a pixel would only flicker, so larger ones take over.
    const float level = std::max(std::log2(0.012f / (dip * dip)), 0.0f) * 0.8f;
    // At a dip of 0.05 `level` is about 1.81, so the pattern is read at half scale and `blend` is
    // 0.81.
    const float scale = std::exp2(-std::floor(level));
    const float blend = glm::fract(level);
    const float size = choppiness / Panorama::kPixelAngle * (0.12f + Ramp(0, 0.3f, dip));
    for (int column = 0; column < Panorama::kWidth; ++column) {
      const float azimuth = Panorama::AzimuthOf(column);
      const vec2 outwards(std::sin(azimuth), std::cos(azimuth));
      vec2 place = (outwards * distance + vec2(outwards.y, -outwards.x) * eye) * scale * 2.2f;
      vec2 slope(0);
      // As `blend` nears 1 the finest waves vanish and the coarsest reach full weight. The next
      // level then starts with the same three sizes, so no edge shows between them.
      for (float weight : {1 - blend, 1.0f, 1.0f, blend}) {
        slope += weight * (vec2(Noise(place, 1), Noise(place, 2)) - 0.5f);
        place /= 2;
      }
      slope *= size;
      ripples.push_back({{slope.y * dip * 0.5f, slope.x}, {slope.x * dip * -0.5f, slope.y}});
    }
  }
  return ripples;
}

}  // namespace

void AddWater(Scenery& scenery, vec3 depths, float choppiness) {
  scenery.Animate(
      [=, ripples = Ripples(scenery.EyeOffset(), choppiness)](Panorama& frame, float phase) {
        constexpr int kHorizon = Panorama::kHeight / 2;
        // Cosine and sine carry the waves through one full period, so the loop closes.
        const float now = std::cos(kTurn * phase);
        const float later = std::sin(kTurn * phase);
        const Ripple* ripple = ripples.data();
        for (int row = kHorizon; row < Panorama::kHeight; ++row) {
          // Water mirrors most at a glancing angle.
          const float mirror = 0.2f + 0.68f * std::exp(Panorama::ElevationOf(row) * 2.4f);
          // Fixed point with 256 as one: a mirror of 0.88 at the horizon becomes 225.
          const auto share = static_cast<std::uint32_t>(mirror * 256);
          const glm::uvec3 own(depths * (1 - mirror) * 255.0f);
          const std::uint32_t base = 0xff000000 | own.r << 16 | own.g << 8 | own.b;
          for (int column = 0; column < Panorama::kWidth; ++column, ++ripple) {
            // The added 4096 makes the value positive, so the cast rounds to the nearest pixel:
            // -1.3 becomes 4095.2, then 4095, then -1.
            const glm::ivec2 shift(ripple->now * now + ripple->later * later + 4096.5f);
            // Row 640 mirrors row 639. The clamp keeps the source above the horizon, so the water
            // never reads pixels that it has written itself.
            const int y = std::clamp(Panorama::kHeight - 1 - row + shift.y - 4096, 0, kHorizon - 1);
            const int x = (column + shift.x - 4096 + Panorama::kWidth) % Panorama::kWidth;
            const std::uint32_t seen = frame.Row(y)[x];
            // Red and blue are scaled together in one multiplication and green in another; the
            // masks drop the bits that spill between channels.
            frame.Row(row)[column] = base + ((seen & 0xff00ff) * share >> 8 & 0xff00ff) +
                                     ((seen & 0x00ff00) * share >> 8 & 0x00ff00);
          }
        }
      });
}

}  // namespace tolm::demo
