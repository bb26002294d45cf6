#pragma once

#include <map>
#include <optional>
#include <string>

#include "shell/dialogs/ErrorType.h"
#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

class ErrorGUI;

/// Shows one modal dialog at a time in front of the viewer, over whatever scene is loaded.
///
/// A screen that asks a question subscribes to the events of its buttons and reports the dialog.
class ErrorSystem : public ButtonSelectionMutex {
 public:
  static constexpr const char* TITLE = "_TITLE";
  static constexpr const char* MESSAGE = "_MESSAGE";
  /// How far from the viewer dialogs and toasts stand.
  static constexpr float kDistance = 1.75f;

  struct Error {
    std::string Title;
    std::string Text;
    ErrorButtonAction buttonA{};
    ErrorButtonAction buttonB{};
    ErrorButtonAction buttonC{};
  };

  /// The arguments of a report that waits its turn.
  struct ErrorInfoHolder {
    ErrorType type{};
    Ref<SceneObject> objectToReturnTo;
    float fadeValue = 1;
    bool useToastAfterFirstError = false;
    bool consumed = false;
    /// What a queued `Custom` shows. It is set only when its turn comes, so that a custom dialog
    /// shown meanwhile cannot take its place.
    std::optional<Error> custom;
  };

  static inline Ref<ErrorSystem> instance;
  /// For those who must not interrupt: `nextError = {ErrorType::HardDriveFull}` is reported once
  /// no dialog shows, unless a newer request replaces it first.
  static std::optional<ErrorInfoHolder> nextError;
  static inline ErrorType activeErrorType = ErrorType::None;

  static inline Event<ErrorType> ErrorEvent;
  static inline Event<ErrorType> ErrorClosedEvent;

  // One for each action.
  static inline Event<> ErrorOKSelectedHandler;
  static inline Event<> ErrorResetSelectedHandler;
  static inline Event<> ErrorBackToMenuSelectedHandler;
  static inline Event<> ErrorDownloadYesSelectedHandler;
  static inline Event<> ErrorDownloadNoSelectedHandler;
  static inline Event<> ErrorWiFiOnlyOffYesSelectedHandler;
  static inline Event<> ErrorWiFiOnlyOffNoSelectedHandler;
  static inline Event<> ErrorSubscribeToNotificationsOnHandler;
  static inline Event<> ErrorSubscribeToNotificationsOffHandler;
  static inline Event<> ErrorOpenPlatformStoreSelectedHandler;
  static inline Event<> ErrorAnalyticsClickedYesHandler;
  static inline Event<> ErrorAnalyticsClickedNoHandler;
  // One for each place in the row, raised before the action's.
  static inline Event<> ErrorCustomASelectedHandler;
  static inline Event<> ErrorCustomBSelectedHandler;
  static inline Event<> ErrorCustomCSelectedHandler;

  Ref<ErrorGUI> ErrorUI;
  /// What is moved in front of the viewer.
  Ref<SceneObject> ErrorCanvas;

  /// Shows the dialog now, in place of any other. With `useToastAfterFirstError`, a kind that has
  /// been reported before only shows its title as a toast.
  static void ReportError(ErrorType type, Ref<SceneObject> objectToReturnTo = nullptr,
                          float fadeInAlphaValue = 1, bool useToastAfterFirstError = false);
  /// Sets what the kind `Custom` shows; it is not translated.
  static void AddCustomErrorMessage(std::string title, std::string text, ErrorButtonAction buttonA,
                                    ErrorButtonAction buttonB = ErrorButtonAction::None,
                                    ErrorButtonAction buttonC = ErrorButtonAction::None);
  /// Closes the dialog as a button would.
  static void HideErrorGUI();
  void Toast(ErrorType type) const;

  /// From the end of the fade-in to the end of the fade-out. Setting it blocks or frees input.
  static bool errorVisible() { return visible; }
  static void SetErrorVisible(bool value);
  static bool isNetworkError();
  /// Whether the console's player has a connection.
  static bool Connected();

  // For the scene to bind to the three buttons.
  void ErrorButtonATriggered();
  void ErrorButtonBTriggered();
  void ErrorButtonCTriggered();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(PutViewAway()); }
  void OnFrame() override;

  void setupErrors();
  void AddErrorMessage(ErrorType type, const std::string& keyPrefix, ErrorButtonAction buttonA,
                       ErrorButtonAction buttonB, ErrorButtonAction buttonC);
  /// As it is shown: translated, or the custom texts.
  Error ContentOf(ErrorType type) const;

  Routine PutViewAway();
  Routine ShowError(float fadeInAlphaValue);
  Routine HideError();
  Routine PerformButtonAction(ErrorButtonAction action);

  static inline bool visible = false;
  static inline Ref<SceneObject> lastObjectToReturnTo;
  static inline std::map<ErrorType, int> errorHits;
  static Error customError;

  std::map<ErrorType, Error> errors;
  RoutineHandle showing;
  /// Counts the dialogs, so that closing one never takes its successor along.
  int dialogNumber = 0;
};

}  // namespace tolm
