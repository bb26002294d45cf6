#pragma once

#include "player/legacy/focus/CircleButton.h"

namespace tolm {

/// Has an arc grow around a button and be eaten from its start, over and over.
class ButtonStylesheet : public Component {
 public:
  Ref<CircleButton> downloading;

 private:
  void OnFirstFrame() override { BuildUp(); }
  void OnFrame() override { downloading->SetStartEnd(start, end); }
  void BuildUp();
  void BuildDown();

  float start = 0;
  float end = 0;
};

}  // namespace tolm
