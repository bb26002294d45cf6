#pragma once

#include "platform/engine/graphics/MeshRenderer.h"

namespace tolm {

/// Darkens and clears the whole view of the camera on its object. It starts dark.
///
/// A new fade does not stop those that are running, but gives them its duration.
class CameraFadeController : public Component {
 public:
  static constexpr int kRenderQueue = 5000;

  using FadeCompleteEventHandler = Event<>;
  using FadeStepEventHandler = Event<float>;

  FadeCompleteEventHandler FadeCompleteEvent;
  /// The opacity, at each step of any camera's fade.
  static inline FadeStepEventHandler FadeStepEvent;

  /// True unless the screen is clear, also when it is dark and no fade runs.
  bool isFading = false;

 private:
  float alpha = 1;
  float duration = 2;

 public:
  /// Its alpha is not used: the opacity takes its place.
  static inline const Color fadeColor{0.01f, 0.01f, 0.01f, 1};

  /// The main camera's, or null.
  static CameraFadeController* OfMainCamera();

  /// From clear to dark, whatever the screen shows now.
  void FadeOut(float seconds);
  /// From dark to clear. On a clear screen it does nothing, and raises nothing.
  void FadeIn(float seconds);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine Fade(float from, float to);
  void Step(float opacity);
  void Apply(float opacity);

  Ref<MeshRenderer> renderer;
};

}  // namespace tolm
