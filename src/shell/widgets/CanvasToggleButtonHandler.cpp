/*
 * Writes the labels afresh on each frame from `toggled`, and picks the resting colour from the
 * same flag at each step of a tint.
 */
#include "shell/widgets/CanvasToggleButtonHandler.h"

#include "shell/text/LanguageManager.h"

namespace tolm {

void CanvasToggleButtonHandler::OnFirstFrame() {
  RefreshButtonState();
  toggleOnTxt1 = toggleOnTxt2 = LanguageManager::GetString("ON");
  toggleOffTxt1 = toggleOffTxt2 = LanguageManager::GetString("OFF");
}

void CanvasToggleButtonHandler::OnFrame() {
  if (txt) txt->SetText(toggled ? toggleOnTxt1 : toggleOffTxt1);
  if (txt2) txt2->SetText(toggled ? toggleOnTxt2 : toggleOffTxt2);
}

void CanvasToggleButtonHandler::TweenColorUpdate(float val) {
  // While not interactable the tween still runs but changes nothing, so a colour set by
  // WifiOnlyNotInteractableColor stays.
  if (interactable) ShowHover(toggled ? toggleOnColor : toggleOffColor, val);
}

void CanvasToggleButtonHandler::WifiOnlyNotInteractableColor(bool streamToggle) {
  Tint(streamToggle ? toggleOnColor : toggleNotInteractableColor);
}

}  // namespace tolm
