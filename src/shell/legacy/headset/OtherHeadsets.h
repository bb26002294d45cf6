#pragma once

#include <array>
#include <functional>

#include "shell/headset/CameraRigDefault.h"
#include "shell/input/BaseInputManager.h"

// What scenes for the other headsets carry. Here most of it stands idle or removes itself.

namespace tolm {

struct VRDeviceNames {
  static constexpr const char* None = "None";
  static constexpr const char* Unknown = "Unknown";
  static constexpr const char* Oculus = "Oculus";
  static constexpr const char* PlayStationVR = "PlayStationVR";
  static constexpr const char* Cardboard = "Cardboard";
  static constexpr const char* Daydream = "Daydream";
  static constexpr const char* Gear = "Gear";
  static constexpr const char* Alcatel = "Alcatel";
};

class GearVrInputManager : public BaseInputManager {
 private:
  void OnCreate() override { Owner().DestroyNow(); }
};

class GearVROnResumeFreezeFix : public Component {
 private:
  void OnCreate() override { Owner().Destroy(); }
};

class GearVRStateInterceptor : public Component {};
class KavrinCameraRig : public Component {};

class KavrinPlatformMenu : public Component {
 public:
  enum class eHandler { ShowConfirmQuit, RetreatOneLevel };

  eHandler shortPressHandler = eHandler::ShowConfirmQuit;
  std::function<bool()> OnShortPress;
};

/// Holds a controller's model for each of four standalone headsets.
class KavrinTrackedRemote : public Component {
 public:
  std::array<Ref<SceneObject>, 4> models;
  std::array<bool, 4> modelInUse{};

  bool ControllerConnected() const { return controllerConnected; }
  void SetControllerConnected(bool value) { controllerConnected = value; }

 private:
  void OnCreate() override {
    if (models.front()) models.front()->SetActive(false);
  }

  bool controllerConnected = false;
};

/// Shows the controller of the second of two standalone headsets.
class ControllerModelSwitcher : public Component {
 public:
  std::array<ObjectTemplate, 2> templates;
  Ref<SceneObject> controller;

 private:
  void OnCreate() override;
};

}  // namespace tolm
