/*
 * A change of selection starts a tween from the opposite end; a repeated or blocked call changes
 * nothing.
 */
#include "shell/widgets/SelectableCustom.h"

namespace tolm {

void SelectableCustom::SetSelected(bool selected) {
  if (isSelected == selected || blockSelections) return;
  isSelected = selected;
  const float to = selected ? 1 : 0;
  lastTweenID =
      RestartTint(*this, lastTweenID, 1 - to, to, [this](float val) { TweenColorUpdate(val); });
}

}  // namespace tolm
