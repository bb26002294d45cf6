#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <random>

namespace tolm::demo {

using glm::vec2;
using glm::vec3;
using glm::vec4;

/// From 0 to 1, and always the same for one point of the lattice.
inline float Hash(int x, int y, int z = 0) {
  auto bits = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
              static_cast<std::uint32_t>(y) * 0xd8163841u ^
              static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  return static_cast<float>((bits ^ bits >> 13) & 0xffffff) / 0x1000000;
}

/// Smooth noise from 0 to 1 with features about one unit across; `layer` picks one of many.
inline float Noise(vec2 point, int layer = 0) {
  // Truncating a positive number is much quicker than flooring any.
  const glm::ivec2 cell = glm::ivec2(glm::dvec2(point) + 1e6) - 1'000'000;
  const vec2 within = point - vec2(cell);
  const vec2 t = within * within * (3.0f - 2.0f * within);
  const auto row = [&](int y) {
    return glm::mix(Hash(cell.x, y, layer), Hash(cell.x + 1, y, layer), t.x);
  };
  return glm::mix(row(cell.y), row(cell.y + 1), t.y);
}

inline float Noise(vec3 point) {
  const int layer = static_cast<int>(point.z + 1e3f) - 1000;
  return glm::mix(Noise(vec2(point), layer), Noise(vec2(point), layer + 1),
                  glm::smoothstep(0.0f, 1.0f, point.z - static_cast<float>(layer)));
}

/// Twice as fine, and turned so that the lattices do not line up.
inline vec2 NextOctave(vec2 p) {
  return {1.6f * p.x - 1.2f * p.y + 3, 1.2f * p.x + 1.6f * p.y + 7};
}
inline vec3 NextOctave(vec3 p) { return {NextOctave(vec2(p.y, p.z)), 2 * p.x + 5}; }

/// Noise with ever finer and fainter detail, around 0.5.
template <class Point>
float Fractal(Point point, int octaves, float roughness = 0.5f) {
  float sum = 0.5f;
  for (float weight = 0.5f; octaves-- > 0; weight *= roughness, point = NextOctave(point)) {
    sum += weight * (Noise(point) - 0.5f);
  }
  return sum;
}

/// 0 at `from` and 1 at `to`, which may be the smaller.
inline float Ramp(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

class Dice {
 public:
  explicit Dice(unsigned seed) : engine(seed) {}

  float operator()(float from = 0, float to = 1) {
    return std::uniform_real_distribution(from, to)(engine);
  }

 private:
  std::mt19937 engine;
};

}  // namespace tolm::demo
