#pragma once

#include <cairo.h>

#include <functional>
#include <utility>

#include "platform/engine/graphics/Bitmap.h"

namespace tolm {

/// A clear bitmap with whatever `paint` puts on it.
inline Bitmap PaintBitmap(int width, int height, const std::function<void(cairo_t*)>& paint) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Cairo keeps blue first.
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
    std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
  return bitmap;
}

}  // namespace tolm
