/*
 * Adds or subtracts speed from a stored angle each frame and writes it to the material; Reset,
 * also run on the first frame, returns to startingRotation.
 */
#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Keeps a sky material turning.
class RotateMaterial : public Component {
 public:
  MaterialPtr mat;
  float startingRotation = 0;
  bool clockwise = false;
  float speed = 1;  ///< Degrees a frame.

  void Reset() { TurnTo(startingRotation); }

 private:
  void OnFirstFrame() override { Reset(); }
  // From 10 at speed 1, clockwise gives 11, otherwise 9.
  void OnFrame() override { TurnTo(currRotation + (clockwise ? speed : -speed)); }

  void TurnTo(float degrees) {
    currRotation = degrees;
    mat->SetFloat("_Rotation", degrees);
  }

  float currRotation = 0;
};

}  // namespace tolm
