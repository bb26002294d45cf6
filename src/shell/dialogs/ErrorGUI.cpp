/*
 * Runs the message dialog on screen: its texts, its buttons and the fades that show and hide it.
 * `SetText` and `SetButtons` fill the dialog, while `Show` and `Hide` are routines that run over
 * several frames. Two flags steer them: `transitioning` is set during a fade, and `visible`
 * changes once a fade has ended. A call to show or hide during a fade returns at once and is not
 * queued.
 */
#include "shell/dialogs/ErrorGUI.h"

#include <cmath>
#include <map>

#include "platform/engine/core/Time.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

using enum ErrorButtonAction;

constexpr float kFadeSeconds = 0.35f;
// In the row's own units. `Dialogs.cpp` stretches the row on the basis of this same 0.4, so change
// both together.
constexpr float kButtonPitch = 0.4f;

const std::map<ErrorButtonAction, const char*> kLabelKeys{
    {OK, "OK"},
    {Refresh, "REFRESH"},
    {BackToMenu, "BACK_TO_MENU"},
    {DownloadAreYouSureYes, "YES"},
    {DownloadAreYouSureNo, "NO"},
    {WifiOnlyOffAreYouSureYes, "MOBILE_ENABLE"},
    {WifiOnlyOffAreYouSureNo, "WIFI_ONLY"},
    {SubscribeToNotificationsOn, "TURN_ON"},
    {SubscribeToNotificationsOff, "TURN_OFF"},
    {OpenPlatformStore, "UPDATE"},
    {ContinueOffline, "CONTINUE_OFFLINE"},
    {ConsentYes, "USER_CONSENT_YES"},
    {ConsentNo, "USER_CONSENT_NO"},
};

void Assign(ErrorMenuButton& button, ErrorButtonAction action) {
  button.ButtonText->SetText(LanguageManager::GetString(ErrorGUI::ButtonActionToString(action)));
  button.active = action != None;
  button.action = action;
}

}  // namespace

std::string ErrorGUI::ButtonActionToString(ErrorButtonAction action) {
  const auto found = kLabelKeys.find(action);
  return found == kLabelKeys.end() ? "" : found->second;
}

void ErrorGUI::OnFirstFrame() {
  if (instance) {
    Owner().DestroyNow();
    return;
  }
  instance = this;
  // A `Show` may have begun before the first frame, and hiding now would undo it.
  if (visible || transitioning) return;
  SetOpacErrors(0);
  SetEnableErrors(false);
}

void ErrorGUI::SetText(const std::string& title, const std::string& text) const {
  error.title->SetText(title);
  error.text->SetText(text);
}

void ErrorGUI::SetButtons(ErrorButtonAction a, ErrorButtonAction b, ErrorButtonAction c) {
  Assign(error.ButtonA, a);
  Assign(error.ButtonB, b);
  Assign(error.ButtonC, c);

  // The buttons up to the first gap are centred; any after it stay where they were.
  const auto buttons = error.Buttons();
  int count = 0;
  while (count < std::ssize(buttons) && buttons[count]->active) ++count;
  for (int i = 0; i < count; ++i) {
    // Two buttons land at -0.2 and 0.2, three at -0.4, 0 and 0.4.
    buttons[i]->SetPos(static_cast<float>(2 * i + 1 - count) * kButtonPitch / 2);
  }
  // `Assign` sets only the flags, so a dialog already up is activated again to take them on.
  if (visible || transitioning) error.SetActive(true);
}

Routine ErrorGUI::Show(float /*fadeInAlphaValue*/) {
  if (visible || transitioning) co_return;
  SetEnableErrors(true);
  co_await FadeTo(1);
  visible = true;
}

Routine ErrorGUI::Hide() {
  if (!visible || transitioning) co_return;
  co_await FadeTo(0);
  SetEnableErrors(false);
  visible = false;
}

Routine ErrorGUI::FadeTo(float opacity) {
  transitioning = true;
  // Starts partway if the dialog is partly faded: going to 1 from 0.4 begins at 0.4 and takes 0.6
  // of the full time. At the target already, the loop is skipped.
  for (float progress = 1 - std::abs(opacity - currentOpacityLevel); progress < 1;) {
    SetOpacErrors(Lerp(1 - opacity, opacity, progress));
    progress += Time::Delta() / kFadeSeconds;
    co_await EndOfFrame();
  }
  // The loop's last step falls short of the target.
  SetOpacErrors(opacity);
  transitioning = false;
}

void ErrorGUI::SetEnableErrors(bool on) {
  error.SetActive(on);
  if (cam2D) cam2D->SetEnabled(false);
  if (camVR) camVR->SetEnabled(on);
}

// Records the level that the next `FadeTo` starts from, so opacity must be changed through here.
void ErrorGUI::SetOpacErrors(float opacity) {
  currentOpacityLevel = opacity;
  error.SetOpac(opacity);
  errorCanvasGroup->alpha = opacity;
}

}  // namespace tolm
