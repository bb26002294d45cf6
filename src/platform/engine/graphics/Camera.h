#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Listed.h"

namespace tolm {

enum class StereoTarget { None, Left, Right, Both };

/// A point of view. One that renders to an eye turns with the head.
class Camera : public Listed<Camera> {
 public:
  StereoTarget stereoTarget = StereoTarget::Both;
  bool isMain = false;
  Color background = kBlack;

  /// The first enabled camera that `isMain`, or null.
  static Camera* Main();
  /// The first enabled camera that renders to an eye, or null.
  static Camera* FirstStereo();
  /// The one whose view is drawn: the main one, or else the first for an eye, or null.
  static Camera* Viewer();

  /// Takes the head's rotation. The engine does this at the start of each frame.
  void FollowHead();

 private:
  void OnEnable() override;
};

/// What is drawn behind everything. Loading a scene in place of the others removes it.
namespace Sky {
const MaterialPtr& Get();
void Set(MaterialPtr material);
}  // namespace Sky

}  // namespace tolm
