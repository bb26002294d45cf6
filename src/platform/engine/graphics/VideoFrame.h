#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/core/Math.h"

namespace tolm {

/// One picture of a film as its decoder left it: planes of luma and chroma, top row first.
struct VideoFrame {
  struct Plane {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int rowBytes = 0;
  };

  std::array<Plane, 3> planes;  ///< Y, Cb, Cr.
  int bytesPerSample = 1;       ///< 1 or 2.

  /// Takes (Y, Cb, Cr, 1), each sample divided by the most that its bytes can hold, to RGB.
  Matrix4 toRgb;

  std::shared_ptr<const void> storage;  ///< Keeps the planes alive.
};

}  // namespace tolm
