#pragma once

#include <string_view>

#include "platform/engine/scene/SceneObject.h"
#include "shell/input/TolmInput.h"

namespace tolm {

enum class InputWrapperActions { back, select, scrollLeft, scrollRight };

/// Turns polled input into the events of menus that are steered by a focus cursor.
class InputWrapper : public Component {
 public:
  /// The axes as read in the last frame.
  static inline float h = 0;
  static inline float v = 0;
  static constexpr float DEADSPACE = 0.2f;

  using CursorEventHandler = Event<std::string_view>;
  using ActionEventHandler = Event<InputWrapperActions>;

  /// "left", "right", "up" or "down", once for each push of an axis.
  static inline CursorEventHandler CursorEvent;
  static inline ActionEventHandler ActionEvent;

  /// Where the axes are read. The controller has no stick, so these answer 0 until replaced.
  static inline float (*readHorizontal)() = TolmInput::Horizontal;
  static inline float (*readVertical)() = TolmInput::Vertical;

  static void TriggerAction(InputWrapperActions action) { ActionEvent.Raise(action); }
  static float HorizontalAxis() { return readHorizontal(); }

 private:
  void OnFrame() override;

  // Whether the axis has fired and waits to come back to rest.
  bool x = false;
  bool y = false;
};

}  // namespace tolm
