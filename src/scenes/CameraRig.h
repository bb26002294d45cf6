#pragma once

#include "platform/engine/scene/Scene.h"
#include "shell/headset/CameraRigDefault.h"

namespace tolm {

/// The viewer, at the origin: a rig with the main camera, and on that the fade, which starts dark.
/// Add it first, so that it exists for whatever else the scene holds.
CameraRigDefault& AddCameraRig(Scene& scene);

/// A rig for the scenes that are gone in a moment. Its camera has no fade and is not the main one.
CameraRigDefault& AddPassingCameraRig(Scene& scene);

}  // namespace tolm
