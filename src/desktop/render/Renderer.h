#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/graphics/DrawList.h"

namespace tolm {

/// How the eyes share the screen.
struct Viewport {
  static constexpr float kEyeDistance = 0.064f;

  glm::ivec2 size{1280, 720};
  bool stereo = false;

  glm::ivec2 EyeSize() const { return {stereo ? size.x / 2 : size.x, size.y}; }
  /// The tangents of half an eye's field of view. It has a fixed width, but an eye wider than one
  /// of the usual 1280x720 window keeps that one's height, so that a wide, low window still shows
  /// what is above and below the menu.
  Vector2 HalfExtent() const {
    const Vector2 eye = EyeSize();
    const float aspect = eye.x / eye.y;
    const float usualAspect = stereo ? 8.0f / 9.0f : 16.0f / 9.0f;
    const float up = std::tan(glm::radians(stereo ? 45.0f : 55.0f)) / std::min(aspect, usualAspect);
    return {up * aspect, up};
  }
};

/// Draws into the current OpenGL context, which must outlive it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  void Draw(const DrawList& list, const Viewport& viewport);
  /// What was last drawn.
  Bitmap ReadPixels(const Viewport& viewport) const;
  /// Whether the last frame had every picture that it asked for.
  bool IsSettled() const;

 private:
  class Painter;
  std::unique_ptr<Painter> painter;
};

}  // namespace tolm
