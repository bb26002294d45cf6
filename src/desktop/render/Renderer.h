#pragma once

#include <memory>

#include "platform/engine/graphics/DrawList.h"

namespace tolm {

/// How the eyes share the screen.
struct Viewport {
  static constexpr float kEyeDistance = 0.064f;

  glm::ivec2 size{1280, 720};
  bool stereo = false;

  glm::ivec2 EyeSize() const { return {stereo ? size.x / 2 : size.x, size.y}; }
  /// The tangents of half an eye's field of view.
  Vector2 HalfExtent() const {
    const Vector2 eye = EyeSize();
    return eye / eye.x * std::tan(glm::radians(stereo ? 45.0f : 55.0f));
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
