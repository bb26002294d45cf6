#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/core/Math.h"

namespace tolm {

/// One picture of a film: a plane of luma and one of chroma, top row first.
struct VideoFrame {
  struct Plane {
    const std::uint8_t* data = nullptr;
    int width = 0;  ///< In pixels; a chroma pixel is a Cb and a Cr sample side by side.
    int height = 0;
    int rowBytes = 0;
  };

  std::array<Plane, 2> planes;  ///< Y, and Cb with Cr.
  int bytesPerSample = 1;       ///< 1 or 2.

  /// Takes (Y, Cb, Cr, 1), each sample divided by the most that its bytes can hold, to RGB.
  Matrix4 toRgb;

  std::shared_ptr<const void> storage;  ///< Keeps the planes alive.
};

}  // namespace tolm
