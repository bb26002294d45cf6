#pragma once

#include "platform/engine/scene/SceneObject.h"

// Small components that take their object's place or turn from something else.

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

/// Faces the origin, askew by an angle of its own.
class RandomizeRot : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float angle = 0;
};

class RotateConstantly : public Component {
 public:
  float lerpDistance = -200;
  float speed = 0.7f;

 private:
  void OnFrame() override;

  float angle = 0;
};

/// Fades its mesh as it moves away from where it started.
class FadeFromOrigin : public Component {
 public:
  float scalar = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Vector3 start;
};

class PlaceInFrontOfCameraOnAwake : public Component {
 public:
  float distance = 0.35f;

 private:
  void OnCreate() override;
};

/// Puts a logo under its object.
class LogoSwapper : public Component {
 public:
  ObjectTemplate StandardLogo;

  const ObjectTemplate& GetLogo() const { return StandardLogo; }

 private:
  void OnFirstFrame() override;

  Ref<SceneObject> logo;
};

}  // namespace tolm
