#include "shell/headset/CameraRenderModePlatforms.h"

#include "home/world/Water.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/input/Headset.h"
#include "platform/host/CapabilityChecker.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using enum CameraRenderModeBase::CurrentVRPlatform;

/// Stands for the headset's emulator, whose work the window does with mouse and keys.
class EditorEmulator : public Component {};

}  // namespace

void CameraRenderModePlatforms::OnCreate() {
  try {
    isSlow = Service<CapabilityChecker>::Get().isSlowDevice();
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

void CameraRenderModePlatforms::OnFirstFrame() {
  if (ANDROIDinstance) {
    Destroy();
    return;
  }
  ANDROIDinstance = this;
  Owner().KeepAcrossScenes();

  GuaranteeVRCamera();
  Recenter();
  AssignHMDBasedOnPlatform();
  CreateVRManagers();
  Log::Info("+++++++++DEVICE MODEL : " + Application::Info().deviceModel);
  performanceMode = PerformanceModes::Low;
  Water::PerformanceLow = true;
  Start(StartVR());
}

Routine CameraRenderModePlatforms::StartVR() {
  if (Connected()) co_return;
  if (!Headset::renderingEnabled && ErrorSystem::activeErrorType == ErrorType::NoHeadsetDetected) {
    ErrorSystem::HideErrorGUI();
  }
  co_await EndOfFrame();

  Headset::renderingEnabled = true;
  const bool tooManyPixels = Application::Info().deviceModel == "Google Pixel XL";
  Headset::eyeTextureScale = tooManyPixels ? 0.7f : CurrentRenderScale;
  SetConnected(true);
  Headset::sustainedPerformance = true;
  LoadOpeningScene();
  Log::Info(fmt::format("DEBUG : CurrentRenderScale={}", CurrentRenderScale));
}

void CameraRenderModePlatforms::ShutdownVR() {
  currentVRPlatform = PC_NoVR;
  Headset::renderingEnabled = false;
  if (!ErrorSystem::errorVisible()) ErrorSystem::ReportError(ErrorType::NoHeadsetDetected);
}

Routine CameraRenderModePlatforms::StartupTimeout() {
  startupTimedout = true;
  co_await Seconds(30);
  startupTimedout = false;
}

void CameraRenderModePlatforms::AssignHMDBasedOnPlatform() { currentVRPlatform = ANDROID_DAYDREAM; }

void CameraRenderModePlatforms::CreateVRManagers() {
  const std::string_view name = ToString(currentVRPlatform);
  switch (currentVRPlatform) {
    case ANDROID_DAYDREAM: {
      Log::Info(name);
      // The emulator goes on a copy that outlives the scene; the empty original stays behind.
      const SceneObject& original = SceneObject::Create("Emulator");
      SceneObject& copy = SceneObject::Create(original.name);
      copy.KeepAcrossScenes();
      copy.Add<EditorEmulator>();
      break;
    }
    case ANDROID_CARDBOARD:
    case ANDROID_ALCATEL:
      Log::Info(name);
      break;
    case ANDROID_GEAR:
      break;
    default:
      Log::Error(fmt::format("Invalid android platform: {}", name));
  }
}

bool CameraRenderModePlatforms::HMDMounted() {
  Log::Info("HMDMounted");
  return true;
}

void CameraRenderModePlatforms::OnApplicationFocus(bool focused) {
  Log::Info(fmt::format("++++++++++APP HAS FOCUS!!!! : {}", BoolText(focused)));
}

void CameraRenderModePlatforms::OnApplicationPause(bool paused) {
  Log::Info(fmt::format("++++++++++APP HAS pause!!!! : {}", BoolText(paused)));
}

}  // namespace tolm
