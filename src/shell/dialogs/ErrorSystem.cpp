/*
 * Takes the modal dialog from report to close. A report, made directly or taken by the frame
 * callback from the single waiting place, raises `dialogNumber` and starts `ShowError`, which
 * fills the view, places it before the stereo camera and fades it in. `HideError` waits for that
 * routine, fades the view out, raises the closed event and clears the active type. Closing code
 * remembers the number across its waits and gives up once a newer report has changed it, because
 * all dialogs share one view.
 */
#include "shell/dialogs/ErrorSystem.h"

#include <utility>

#include "analytics/core/CreskAPI.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Singleton.h"
#include "shell/dialogs/ErrorGUI.h"
#include "shell/dialogs/ToastError.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

std::optional<ErrorSystem::ErrorInfoHolder> ErrorSystem::nextError;

void ErrorSystem::OnCreate() {
  ButtonSelectionMutex::OnCreate();
  if (BecomeSingleton(instance, *this)) setupErrors();
}

// The view needs its first frame before it is deactivated.
Routine ErrorSystem::PutViewAway() {
  co_await NextFrame();
  // Zero means that nothing has been reported yet. A dialog reported before this point already
  // uses the view and must not be closed here.
  if (dialogNumber == 0) HideErrorGUI();
}

void ErrorSystem::OnFrame() {
  if (_errorVisible && ErrorUI && ErrorUI->Owner().ActiveSelf()) return;
  // A dialog replaced while it fades in would never be answered, and start-up may wait for that.
  if (showing.IsRunning()) return;
  if (!nextError || nextError->consumed) return;
  // The place is emptied before the report goes out, so that a listener of `ErrorEvent` can queue
  // the next request without losing it.
  const ErrorInfoHolder request = *std::exchange(nextError, std::nullopt);
  if (const auto& custom = request.custom) {
    AddCustomErrorMessage(custom->Title, custom->Text, custom->buttonA, custom->buttonB,
                          custom->buttonC);
  }
  ReportError(request.type, request.objectToReturnTo, request.fadeValue,
              request.useToastAfterFirstError);
}

void ErrorSystem::ReportError(ErrorType type, Ref<SceneObject> objectToReturnTo,
                              float fadeInAlphaValue, bool useToastAfterFirstError) {
  if (!instance) instance = SceneObject::Create("ERRORHANDLER").Add<ErrorSystem>();
  // Each report counts, also one made without the flag. A kind reported once plainly and then with
  // the flag has a count of 2 and shows a toast, leaving the active type and the current dialog
  // alone.
  if (++errorHits[type] > 1 && useToastAfterFirstError) {
    instance->Toast(type);
    return;
  }
  _objectToReturnTo = std::move(objectToReturnTo);
  activeErrorType = type;
  // The number changes before the routine starts, so a `HideError` still waiting on the dialog
  // before sees the difference and leaves this one open.
  ++instance->dialogNumber;
  instance->showing = instance->Start(instance->ShowError(fadeInAlphaValue));
  ErrorEvent.Raise(type);
}

void ErrorSystem::ReportErrorSaying(ErrorType type, std::string textKey) {
  textInstead = std::move(textKey);
  // The dialog takes its texts in the first step of showing, which runs within this call.
  ReportError(type);
}

void ErrorSystem::AddCustomErrorMessage(std::string title, std::string text,
                                        ErrorButtonAction buttonA, ErrorButtonAction buttonB,
                                        ErrorButtonAction buttonC) {
  CustomErrorTitle = std::move(title);
  CustomErrorText = std::move(text);
  CustomErrorButtonA = buttonA;
  CustomErrorButtonB = buttonB;
  CustomErrorButtonC = buttonC;
}

void ErrorSystem::HideErrorGUI() {
  if (instance) instance->Start(instance->HideError());
}

void ErrorSystem::Toast(ErrorType type) const { ToastError::Toast(ContentOf(type).Title); }

void ErrorSystem::SetErrorVisible(bool value) {
  _errorVisible = value;
  TolmInput::SetErrorMode(value);
}

// Goes by the active type, so it is false once a dialog has closed, but still answers for that
// dialog inside a listener of `ErrorClosedEvent`.
bool ErrorSystem::isNetworkError() {
  using enum ErrorType;
  const ErrorType type = activeErrorType;
  return type == NoNetwork || type == NoNetworkWithDownloadedContent || type == LostNetwork ||
         type == Video404 || type == Server404 || type == Server404WithDownloadedContent;
}

ErrorSystem::Error ErrorSystem::ContentOf(ErrorType type) const {
  if (type == ErrorType::Custom) {
    return {CustomErrorTitle, CustomErrorText, CustomErrorButtonA, CustomErrorButtonB,
            CustomErrorButtonC};
  }
  // Only this copy is translated, so the map keeps its keys for the next lookup. A kind that has
  // no entry makes `at` throw.
  Error content = errors.at(type);
  content.Title = LanguageManager::GetString(content.Title);
  content.Text = LanguageManager::GetString(content.Text);
  return content;
}

Routine ErrorSystem::ShowError(float fadeInAlphaValue) {
  Error content = ContentOf(activeErrorType);
  // Taken once, so that no dialog after this one shows it.
  if (!textInstead.empty())
    content.Text = LanguageManager::GetString(std::exchange(textInstead, {}));
  // Input is blocked from here on, before the fade, whereas `_errorVisible` turns true only after
  // it.
  TolmInput::SetErrorMode(true);
  if (ErrorUI) {
    ErrorUI->Owner().SetActive(true);
    ErrorUI->SetText(content.Title, content.Text);
    ErrorUI->SetButtons(content.buttonA, content.buttonB, content.buttonC);
  }
  CreskAPI::analytics().AppEvent("MessageUIOpen",
                                 {{"messageTitle", content.Title},
                                  {"messageText", content.Text},
                                  {"messageType", std::string(ToString(activeErrorType))}});

  const Camera* camera = Camera::FirstStereo();
  if (!camera || !ErrorUI) {
    // Nobody could answer it. Close it once the screens have heard of it, to free them again.
    Log::Warning(fmt::format("nowhere to show the dialog {}", ToString(activeErrorType)));
    const int number = dialogNumber;
    // Undoes the block set above, unless an earlier dialog is still marked as visible and needs
    // it.
    TolmInput::SetErrorMode(_errorVisible);
    co_await EndOfFrame();
    if (number == dialogNumber) HideErrorGUI();
    co_return;
  }
  Global::CenterObjectWhereUserIsFacingWithCamAtDistance(*camera, kDistance,
                                                         ErrorCanvas->transform);

  // The view ignores `Show` during a fade, so one left over from an earlier dialog has to end
  // first.
  co_await EndOfFrame();
  while (ErrorUI->transitioning) co_await EndOfFrame();
  co_await ErrorUI->Show(fadeInAlphaValue);
  SetErrorVisible(true);
}

Routine ErrorSystem::HideError() {
  const int number = dialogNumber;
  // The view ignores a request to hide while it fades in.
  co_await showing;
  if (ErrorUI && number == dialogNumber) {
    co_await ErrorUI->Hide();
    while (ErrorUI->transitioning) co_await NextFrame();
  }
  if (number != dialogNumber) co_return;

  // The flag is set only after a fade-in. A dialog that found no camera while none was up
  // therefore logs an opening but no close.
  if (_errorVisible) CreskAPI::analytics().AppEvent("MessageUIClose");
  SetErrorVisible(false);
  ErrorClosedEvent.Raise(activeErrorType);
  // A listener of the closed event may have reported the next dialog at once. The type and the
  // view then belong to that one and must not be cleared.
  if (number != dialogNumber) co_return;

  activeErrorType = ErrorType::None;
  if (ErrorUI) ErrorUI->Owner().SetActive(false);
}

}  // namespace tolm
