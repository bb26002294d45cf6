/*
 * Renders the markup once into a square mask of coverage, then looks each direction up on a flat
 * plane in front of the viewer, so the lettering appears undistorted. For that, `facing` and `up`
 * must be unit vectors at right angles.
 */
#include "demo/scenery/Signs.h"

#include <pango/pangocairo.h>

namespace tolm::demo {
namespace {

constexpr int kSide = 1024;

std::vector<std::uint8_t> Lettering(const std::string& markup) {
  // The side also serves as the stride, which works because cairo wants A8 rows to be a multiple
  // of four bytes long.
  std::vector<std::uint8_t> coverage(kSide * kSide);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(coverage.data(), CAIRO_FORMAT_A8, kSide, kSide, kSide);
  cairo_t* pen = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(pen);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_move_to(pen, (kSide - width) / 2.0, (kSide - height) / 2.0);
  pango_cairo_show_layout(pen, layout);
  g_object_unref(layout);
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  return coverage;
}

}  // namespace

void AddSign(Scenery& scenery, vec3 facing, vec3 up, const std::string& markup) {
  const std::vector<std::uint8_t> coverage = Lettering(markup);
  const vec3 right = glm::cross(up, facing);
  scenery.Still().Paint([&](vec3 direction) {
    const float depth = glm::dot(direction, facing);
    const vec2 onSign(glm::dot(direction, right), -glm::dot(direction, up));
    // Directions behind the viewer have a negative depth and always fail here. The 0.99 also keeps
    // `at` between about 5 and 1019, so the neighbours read below stay inside the mask.
    if (std::max(std::abs(onSign.x), std::abs(onSign.y)) >= 0.99f * depth) return vec4(0);
    const vec2 at = (onSign / depth + 1.0f) * (kSide / 2.0f);
    const std::uint8_t* corner = &coverage[static_cast<int>(at.y) * kSide + static_cast<int>(at.x)];
    const vec2 rows = glm::mix(vec2(corner[0], corner[kSide]), vec2(corner[1], corner[kSide + 1]),
                               glm::fract(at.x));
    // Equal values in all four channels are premultiplied white.
    return vec4(glm::mix(rows[0], rows[1], glm::fract(at.y)) / 255);
  });
}

}  // namespace tolm::demo
