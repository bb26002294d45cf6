#pragma once

#include <optional>
#include <vector>

#include "platform/ui/canvas/Graphic.h"
#include "shell/widgets/SelectableCustom.h"

namespace tolm {

/// Pointed at, it comes forward and tints every graphic on and below its object.
class SelectableCustomButton : public SelectableCustom {
 public:
  /// Left as they are.
  std::vector<Ref<Graphic>> ignorableGraphics;

  void HandleCellSelected() override;
  void TweenColorUpdate(float val) override { ShowHover(nonHoverTintColor, val); }

  /// For the scene to bind to the button's click.
  void PlayClickSound() const;

 protected:
  void OnCreate() override;
  void ShowHover(Color resting, float val);

 private:
  void OnFirstFrame() override { RestingZ(); }
  float RestingZ();

  std::vector<Ref<Graphic>> maskableGraphics;
  std::optional<float> cachedZ;
};

/// One of a pair of buttons, which rests in another colour while it is the chosen one.
class ToggleSelectableCustomButton : public SelectableCustomButton {
 public:
  Color colorWhenToggleActive = Global::tolmColor;
  bool toggle = false;

  void SetToggle(bool value);
  void TweenColorUpdate(float val) override;
};

}  // namespace tolm
