/*
 * Holds a picture of the whole sphere and the tools to draw on it. `Panorama` shares one block of
 * pixels between Cairo's pen and direct access through `Blend` and `Paint`. `Billboard` maps
 * points on an upright plane to pixels, repeating shapes near the left or right edge on the
 * opposite side, so that the picture closes into a ring. `Fill` and `Glow` then colour paths.
 */
#include "demo/scenery/Panorama.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tolm::demo {
namespace {

/// Calls `draw` with each shift that brings something around `x` on to the picture.
void AcrossSeam(float x, const std::function<void(float)>& draw) {
  // Shapes are repeated if their centre is within an eighth of the width, or 45 degrees, from an
  // edge. One that reaches further than that would be cut off at the seam.
  constexpr float kWidth = Panorama::kWidth;
  draw(0);
  if (x < kWidth / 8) draw(kWidth);
  if (x > kWidth * 7 / 8) draw(-kWidth);
}

}  // namespace

Panorama::Panorama() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  pen.reset(cairo_create(surface), cairo_destroy);
  pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  // Or Cairo would go on believing that the picture is empty.
  cairo_surface_mark_dirty(surface);
  // The pen holds its own reference to the surface, so the pixels live as long as the pen does.
  cairo_surface_destroy(surface);
}

std::span<const std::uint8_t> Panorama::Bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(pixels), sizeof *pixels * kWidth * kHeight};
}

// Expects a colour already multiplied by its alpha, and a row and column inside the picture, which
// go unchecked.
void Panorama::Blend(int column, int row, vec4 color) {
  std::uint32_t& pixel = Row(row)[column];
  const vec4 below(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, pixel >> 24);
  // The hash adds a fraction below 1 before the cut to whole numbers: 100.25 becomes 101 in about
  // a quarter of the pixels. This hides bands in soft gradients.
  const glm::uvec4 mixed(
      glm::clamp(color * 255.0f + below * (1 - color.a) + Hash(column, row), 0.0f, 255.0f));
  pixel = mixed.a << 24 | mixed.r << 16 | mixed.g << 8 | mixed.b;
}

void Panorama::Paint(const std::function<vec4(vec3)>& shade, float lowest, float highest) {
  std::vector<vec3> horizon;
  for (int column = 0; column < kWidth; ++column)
    horizon.push_back(Direction(AzimuthOf(column), 0));
  for (int row = 0; row < kHeight; ++row) {
    const float elevation = ElevationOf(row);
    if (elevation < lowest || elevation > highest) continue;
    const vec3 ahead = Direction(0, elevation);
    for (int column = 0; column < kWidth; ++column) {
      // Turning the horizon's direction up by the row's elevation gives a unit vector without any
      // trigonometry per pixel.
      Blend(column, row, shade(horizon[column] * ahead.z + vec3(0, ahead.y, 0)));
    }
  }
}

vec2 Billboard::Pixel(vec2 point) const {
  // A point further to the side is also further away, so its elevation shrinks: level edges above
  // the eye curve down.
  return Panorama::PixelOf(azimuth + std::atan(point.x / distance),
                           std::atan(point.y / std::hypot(point.x, distance)));
}

// Leaves the path for the caller to fill. Just the points are projected, and the lines between
// them are straight in the picture, so long edges need points in between.
void Billboard::Outline(cairo_t* pen, std::span<const vec2> points) const {
  AcrossSeam(Pixel({0, 0}).x, [&](float shift) {
    cairo_new_sub_path(pen);
    for (vec2 point : points) {
      const vec2 pixel = Pixel(point);
      cairo_line_to(pen, pixel.x + shift, pixel.y);
    }
    cairo_close_path(pen);
  });
}

void Billboard::Rectangle(cairo_t* pen, vec2 corner, vec2 size) const {
  Outline(pen,
          std::array{corner, corner + vec2(size.x, 0), corner + size, corner + vec2(0, size.y)});
}

// `draw` works in the board's units around the centre, with y upwards. Near the seam it runs
// twice, so it must draw the same thing each time.
void Billboard::Sprite(cairo_t* pen, float height, const std::function<void()>& draw) const {
  const vec2 centre = Pixel({0, height});
  AcrossSeam(centre.x, [&](float shift) {
    cairo_save(pen);
    cairo_translate(pen, centre.x + shift, centre.y);
    cairo_scale(pen, 1 / (distance * Panorama::kPixelAngle),
                -1 / (std::hypot(distance, height) * Panorama::kPixelAngle));
    draw();
    cairo_restore(pen);
  });
}

void Fill(cairo_t* pen, vec3 color, float alpha) {
  cairo_set_source_rgba(pen, color.r, color.g, color.b, alpha);
  cairo_fill(pen);
}

// Takes over the gradient and releases it, so the caller must not use it again.
void Fill(cairo_t* pen, cairo_pattern_t* gradient, std::initializer_list<Stop> stops) {
  for (const auto& [at, color, alpha] : stops) {
    cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, alpha);
  }
  cairo_set_source(pen, gradient);
  cairo_fill(pen);
  cairo_pattern_destroy(gradient);
}

// Centred on the pen's origin, as `Sprite` sets it. The alpha reaches 0 at `radius`, so no edge
// shows.
void Glow(cairo_t* pen, float radius, vec3 color, float alpha) {
  cairo_arc(pen, 0, 0, radius, 0, kTurn);
  Fill(pen, cairo_pattern_create_radial(0, 0, 0, 0, 0, radius),
       {{0, glm::mix(color, vec3(1), 0.6f), alpha},
        {0.15, color, alpha * 0.75f},
        {0.4, color, alpha * 0.2f},
        {1, color, 0}});
}

}  // namespace tolm::demo
