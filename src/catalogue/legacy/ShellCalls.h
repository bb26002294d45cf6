#pragma once

#include <string>

#include "shell/dialogs/ErrorType.h"

/// All that the older catalogue asks of the shell and the home menu.
namespace tolm::ShellCalls {

void ShowError(ErrorType type);
void ShowMessage(const std::string& title, const std::string& text, ErrorButtonAction buttonA,
                 ErrorButtonAction buttonB = ErrorButtonAction::None,
                 ErrorButtonAction buttonC = ErrorButtonAction::None);

void FadeOut(float seconds);
/// Ends start-up, or reloads the menu once that is over.
void GoHome();
void ReloadHome();
void RemoveTile(int id);

bool HasNetwork();
/// False while there is no headset rig.
bool IsHeadsetOff();
const std::string& CurrentPlatform();

}  // namespace tolm::ShellCalls
