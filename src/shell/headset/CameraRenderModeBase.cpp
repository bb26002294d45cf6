#include "shell/headset/CameraRenderModeBase.h"

#include <array>
#include <utility>

#include "platform/engine/core/Time.h"
#include "platform/engine/input/Headset.h"
#include "shell/headset/VRCamera.h"

namespace tolm {

void CameraRenderModeBase::SetReady(bool value) {
  _ready = value;
  readyAction.Raise(value);
}

void CameraRenderModeBase::SetConnected(bool value) {
  if (_connected != value) HMDConnectedEvent.Raise(value);
  _connected = value;
}

void CameraRenderModeBase::SetMounted(bool value) {
  if (_mounted == value) return;
  HMDMountedEvent.Raise(value);
  if (value) Recenter();
  _mounted = value;
}

void CameraRenderModeBase::Recenter() {
  constexpr float kRestSeconds = 0.1f;
  if (recenteringTime >= Time::Now()) return;
  HMDRecenterEvent.Raise();
  Headset::Recenter();
  recenteringTime = Time::Now() + kRestSeconds;
}

void CameraRenderModeBase::GuaranteeVRCamera() {
  if (VRCamera::instance) return;
  const Camera* camera = Camera::FirstStereo();
  if (camera && !camera->Owner().Get<VRCamera>()) camera->Owner().Add<VRCamera>();
}

Routine CameraRenderModeBase::StartUp() { co_await EndOfFrame(); }

std::string_view ToString(CameraRenderModeBase::CurrentVRPlatform platform) {
  constexpr std::array kNames{
      "Unknown",  "PC_Vive",      "PC_Rift",           "PC_NoVR",          "PS4",
      "PS4_NoVR", "ANDROID_GEAR", "ANDROID_CARDBOARD", "ANDROID_DAYDREAM", "ANDROID_ALCATEL"};
  return kNames.at(static_cast<std::size_t>(platform));
}

}  // namespace tolm
