#pragma once

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneObject.h"

// Aids for working on scenes. In the running app they do nothing, or remove themselves.

namespace tolm {

enum class ErrorType;

/// Marks a field that an editor should lock.
struct ImmutableAttribute {
  explicit ImmutableAttribute(bool isLocked = true) : isEnabled(isLocked) {}

  bool isEnabled;
};

class SortingLayerExposed : public Component {};
class TestDefines : public Component {};

class HeadsetPlatformManager : public Component {
 private:
  void OnCreate() override { Owner().Destroy(); }
  void OnFirstFrame() override { Log::Info("DEBUG : HeadsetPlatformManager : Start"); }
};

class ExperimentalObject : public Component {
 private:
  void OnCreate() override { Owner().DestroyNow(); }
};

/// Switches for trying out dialogs and panels by hand.
class EditorEventManipulator : public Component {
 public:
  ErrorType errorType{};
  bool showError = false;
  bool queueError = false;
  bool showToast = false;
  bool showKeyboard = false;
  bool showQAMenu = false;

 private:
  void OnCreate() override { Owner().DestroyNow(); }
};

}  // namespace tolm
