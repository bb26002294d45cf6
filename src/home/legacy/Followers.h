#pragma once

#include "platform/engine/scene/SceneObject.h"

// Small components that take the place or the turn of a target.

namespace tolm {

/// Follows a target at the offset at which it started, until its origin is set.
class MirrorPosition : public Component {
 public:
  Ref<SceneObject> positionToMirror;
  bool sixDegrees = false;  ///< The height goes on following after the origin is set.
  bool originSet = false;

  void setOrigin();

 private:
  void OnCreate() override { start = GetTransform().Position(); }
  void OnLateFrame() override;
  Vector3 Mirrored() const { return positionToMirror->transform.Position() + start; }

  Vector3 start;
};

class MirrorRotation : public Component {
 public:
  Ref<SceneObject> MirrorObject;

 private:
  void OnFrame() override { GetTransform().SetRotation(MirrorObject->transform.Rotation()); }
};

class OpposeRotation : public Component {
 public:
  Ref<SceneObject> MirrorObject;

 private:
  void OnFrame() override {
    GetTransform().SetRotation(glm::inverse(MirrorObject->transform.Rotation()));
  }
};

/// Takes a target's yaw or position when it is activated and, if `constant`, in every frame.
class SyncObject : public Component {
 public:
  Ref<SceneObject> macroObject;
  bool rotation = false;
  bool position = false;
  bool constant = false;

 private:
  void OnEnable() override { Sync(); }
  void OnFrame() override;
  void Sync() const;
};

}  // namespace tolm
