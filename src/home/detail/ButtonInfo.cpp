/*
 * Lets one button change its look and its action.
 */
#include "home/detail/ButtonInfo.h"

#include "home/detail/NetworkLayout.h"

namespace tolm {

void ButtonAnimator::SetController(const ButtonAppearance& appearance) const {
  icon->sprite = appearance.icon;
  plate->color = appearance.plate;
}

void ButtonInfo::Setup() { text = NetworkLayout::TryTranslateOrReturnUntouched(text); }

void ButtonInfo::Populate(Button& button) const {
  // Drops the former look's action; otherwise one click would raise both. The new handler holds a
  // pointer to this look, not a copy.
  button.onClick.Clear();
  button.onClick.Subscribe([this] { clickEvent.Raise(); });
  if (auto* label = button.Owner().GetInChildren<Text>()) label->SetText(text);
  if (const auto* animator = button.Owner().Get<ButtonAnimator>())
    animator->SetController(animatorController);
}

}  // namespace tolm
