#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <span>

#include "demo/scenery/Noise.h"

// Azimuth is 0 ahead and grows to the right; elevation is 0 on the horizon. Both are in radians.

namespace tolm::demo {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;

/// The colour 0xRRGGBB.
inline vec3 Rgb(std::uint32_t hex) { return vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.0f; }

inline vec3 Direction(float azimuth, float elevation) {
  return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
          std::cos(azimuth) * std::cos(elevation)};
}

/// An equirectangular picture, at first transparent. Copies share their pixels.
class Panorama {
 public:
  static constexpr int kWidth = 2560;
  static constexpr int kHeight = kWidth / 2;
  static constexpr float kPixelAngle = kTurn / kWidth;

  static float AzimuthOf(int column) { return (column + 0.5f) * kPixelAngle - kPi; }
  static float ElevationOf(int row) { return kPi / 2 - (row + 0.5f) * kPixelAngle; }
  static vec2 PixelOf(float azimuth, float elevation) {
    return vec2(azimuth + kPi, kPi / 2 - elevation) / kPixelAngle;
  }

  Panorama();

  cairo_t* Pen() const { return pen.get(); }
  /// Cairo's premultiplied 0xAARRGGBB.
  std::uint32_t* Row(int row) const { return pixels + row * kWidth; }
  std::span<const std::uint8_t> Bytes() const;

  /// Lays a premultiplied colour over a pixel, dithered so that gradients show no bands.
  void Blend(int column, int row, vec4 color);
  /// Blends in what `shade` answers for each direction between two elevations.
  void Paint(const std::function<vec4(vec3)>& shade, float lowest = -kPi / 2,
             float highest = kPi / 2);

 private:
  std::shared_ptr<cairo_t> pen;
  std::uint32_t* pixels;
};

/// A flat upright thing that faces the viewer. Its own coordinates are metres: x across it, and y
/// up from the height of the eyes.
struct Billboard {
  float azimuth = 0;
  float distance = 1;

  /// As seen by an eye that sits `eye` metres to the right of the head's centre.
  Billboard SeenFrom(float eye) const { return {azimuth - eye / distance, distance}; }
  vec2 Pixel(vec2 point) const;
  /// Adds a closed outline to the pen's path, on both sides of the seam if it lies across.
  void Outline(cairo_t* pen, std::span<const vec2> points) const;
  void Rectangle(cairo_t* pen, vec2 corner, vec2 size) const;
  /// Calls `draw` with the pen set to metres around a point, for something small.
  void Sprite(cairo_t* pen, float height, const std::function<void()>& draw) const;
};

struct Stop {
  float at;
  vec3 color;
  float alpha = 1;
};

void Fill(cairo_t* pen, vec3 color, float alpha = 1);
/// Fills the path with a gradient, and destroys that.
void Fill(cairo_t* pen, cairo_pattern_t* gradient, std::initializer_list<Stop> stops);
/// A soft round light at the pen's origin.
void Glow(cairo_t* pen, float radius, vec3 color, float alpha);

}  // namespace tolm::demo
