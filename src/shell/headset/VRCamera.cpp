#include "shell/headset/VRCamera.h"

#include "platform/engine/core/Log.h"

namespace tolm {

void VRCamera::OnCreate() {
  instance = this;
  thisCam = Owner().Get<Camera>();
}

void VRCamera::OnFrame() {
  if (!thisCam) thisCam = Owner().Get<Camera>();
  if (thisCam) SetInUse(thisCam->IsActiveAndEnabled());
}

void VRCamera::OnDisable() {
  Log::Info("Disabling this object: " + Owner().name);
  SetInUse(false);
}

void VRCamera::SetInUse(bool inUse) {
  if (inUse && !instance) instance = this;
  if (!inUse && instance.Get() == this) instance = nullptr;
}

}  // namespace tolm
