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

  using ErrorEventHandler = Event<ErrorType>;
  using ErrorButtonSelectedHandler = Event<>;

  static inline Ref<ErrorSystem> instance;
  /// For those who must not interrupt: `nextError = {ErrorType::HardDriveFull}` is reported once
  /// no dialog shows, unless a newer request replaces it first.
  static std::optional<ErrorInfoHolder> nextError;
  static inline ErrorType activeErrorType = ErrorType::None;

 private:
  static inline bool _errorVisible = false;
  static inline Ref<SceneObject> _objectToReturnTo;
  static inline std::map<ErrorType, int> errorHits;
  /// The text key of the dialog being reported by `ReportErrorSaying`.
  static inline std::string textInstead;

 public:
  // What the kind `Custom` shows, as it was last set.
  static inline std::string CustomErrorTitle, CustomErrorText;
  static inline ErrorButtonAction CustomErrorButtonA{}, CustomErrorButtonB{}, CustomErrorButtonC{};

  static inline ErrorEventHandler ErrorEvent;
  static inline ErrorEventHandler ErrorClosedEvent;

  // One for each action.
  static inline ErrorButtonSelectedHandler ErrorOKSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorResetSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorBackToMenuSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorDownloadYesSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorDownloadNoSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorWiFiOnlyOffYesSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorWiFiOnlyOffNoSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorSubscribeToNotificationsOnHandler;
  static inline ErrorButtonSelectedHandler ErrorSubscribeToNotificationsOffHandler;
  static inline ErrorButtonSelectedHandler ErrorOpenPlatformStoreSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorAnalyticsClickedYesHandler;
  static inline ErrorButtonSelectedHandler ErrorAnalyticsClickedNoHandler;
  // One for each place in the row, raised before the action's.
  static inline ErrorButtonSelectedHandler ErrorCustomASelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorCustomBSelectedHandler;
  static inline ErrorButtonSelectedHandler ErrorCustomCSelectedHandler;

  Ref<ErrorGUI> ErrorUI;
  /// What is moved in front of the viewer.
  Ref<SceneObject> ErrorCanvas;

  /// Shows the dialog now, in place of any other. With `useToastAfterFirstError`, a kind that has
  /// been reported before only shows its title as a toast.
  static void ReportError(ErrorType type, Ref<SceneObject> objectToReturnTo = nullptr,
                          float fadeInAlphaValue = 1, bool useToastAfterFirstError = false);
  /// The same, with no object, full fade-in and no toast, and the text of `textKey` in place of the
  /// kind's own: for a cause that the kind's own text would hide.
  static void ReportErrorSaying(ErrorType type, std::string textKey);
  /// Sets what the kind `Custom` shows; it is not translated.
  static void AddCustomErrorMessage(std::string title, std::string text, ErrorButtonAction buttonA,
                                    ErrorButtonAction buttonB = ErrorButtonAction::None,
                                    ErrorButtonAction buttonC = ErrorButtonAction::None);
  /// Closes the dialog as a button would.
  static void HideErrorGUI();
  void Toast(ErrorType type) const;

  /// From the end of the fade-in to the end of the fade-out. Setting it blocks or frees input.
  static bool errorVisible() { return _errorVisible; }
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

  std::map<ErrorType, Error> errors;
  RoutineHandle showing;
  /// Counts the dialogs, so that closing one never takes its successor along.
  int dialogNumber = 0;
};

}  // namespace tolm
