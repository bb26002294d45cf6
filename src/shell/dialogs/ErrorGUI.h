#pragma once

#include <string>

#include "platform/engine/graphics/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/dialogs/ErrorMenuItem.h"

namespace tolm {

/// The view of `ErrorSystem`: a title, a text and up to three buttons that fade in and out.
class ErrorGUI : public Component {
 public:
  static inline Ref<ErrorGUI> instance;

  ErrorMenuItem error;
  Ref<CanvasGroup> errorCanvasGroup;
  /// Optional cameras of the dialog's own: the first is kept off, the second is on while it shows.
  Ref<Camera> cam2D;
  Ref<Camera> camVR;

  /// From the end of the fade-in to the end of the fade-out.
  bool visible = false;
  bool transitioning = false;

  void SetText(const std::string& title, const std::string& text) const;
  void SetButtons(ErrorButtonAction a, ErrorButtonAction b, ErrorButtonAction c);

  /// Both do nothing during a fade. The dialog always ends fully opaque.
  Routine Show(float fadeInAlphaValue);
  Routine Hide();

  /// The key of a button's label; empty for a value that is no action.
  static std::string ButtonActionToString(ErrorButtonAction action);

 private:
  void OnFirstFrame() override;

  Routine FadeTo(float opacity);
  void SetEnableErrors(bool on);
  void SetOpacErrors(float opacity);

  float currentOpacityLevel = 0;
};

}  // namespace tolm
