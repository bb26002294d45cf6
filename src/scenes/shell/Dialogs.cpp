/*
 * Builds the message dialog and the toast under one `ErrorSystem` object. The dialog's buttons
 * call back into that system, which is also given the `ErrorGUI` that fills in and fades the
 * dialog. A layout component sizes the panel each late frame from the text and buttons then set.
 * The final places of the title, the message and the button row therefore come from the layout and
 * not from the builders.
 */
#include "scenes/shell/Dialogs.h"

#include "scenes/Widgets.h"
#include "shell/dialogs/ErrorGUI.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/dialogs/ToastError.h"
#include "shell/effects/CameraFadeController.h"

namespace tolm {
namespace {

/// Above the fade, so that a message can be read on a dark screen.
constexpr int kMessageQueue = CameraFadeController::kRenderQueue + 1000;

constexpr float kPadding = 0.13f;
constexpr float kNarrowPanel = 1.85f;
// Three buttons need 2.16 before their gaps, more than the narrow panel holds.
constexpr float kWidePanel = 2.55f;  ///< For three buttons.
constexpr float kButtonWidth = 0.72f;
/// The view sets its buttons 0.4 apart; their row is stretched by this much to make room.
constexpr float kRowStretch = (kButtonWidth + Theme::kGap) / 0.4f;

/// Fits the panel to what it says, and keeps the pointer off the buttons during a fade, when a
/// press would be either too early or a second one.
class DialogLayout : public Component {
 public:
  Ref<ErrorGUI> view;
  Ref<RectTransform> panel;
  Ref<CanvasGroup> row;

 private:
  void OnLateFrame() override {
    // Both tests are needed: `visible` is still false while fading in, and still true while fading
    // out.
    row->blocksRaycasts = view->visible && !view->transitioning;

    Text& title = *view->error.title;
    Text& message = *view->error.text;
    const float width = view->error.ButtonC.active ? kWidePanel : kNarrowPanel;
    const float titleHeight = HeightAt(title, width);
    const float messageHeight = HeightAt(message, width);
    // With a height of 1, `top` is 0.37 and the buttons' lower edge is at -0.37, which is 0.13
    // above the panel's. The title hangs from `top`, the message follows after `kGap`, and
    // `kMargin` is what remains above the buttons.
    const float height = titleHeight + messageHeight + Theme::kControlHeight + Theme::kGap +
                         Theme::kMargin + 2 * kPadding;

    panel->SetSize({width, height});
    const float top = height / 2 - kPadding;
    title.GetRectTransform().SetAnchoredPosition({0, top - titleHeight / 2});
    message.GetRectTransform().SetAnchoredPosition(
        {0, top - titleHeight - Theme::kGap - messageHeight / 2});
    RectTransform::Of(row->Owner()).SetAnchoredPosition({0, Theme::kControlHeight / 2 - top});
  }

  // Sets the width before measuring, since it decides where lines break and so how high the text
  // is. The rectangle's own height is left as it was.
  static float HeightAt(Text& label, float panelWidth) {
    RectTransform& rect = label.GetRectTransform();
    rect.SetSize({panelWidth - 2 * kPadding, rect.Size().y});
    return label.RenderedSize().y;
  }
};

Text& AddParagraph(SceneObject& panel, std::string name, LabelStyle style, int maxLines) {
  style.align = TextAlign::Center;
  style.overflow = TextOverflow::FitHeight;
  Text& text = AddLabel(panel, std::move(name), {.size = {kNarrowPanel, 0}}, style);
  text.maxLines = maxLines;
  return text;
}

ErrorMenuButton AddDialogButton(SceneObject& row, std::string name, ErrorSystem& system,
                                void (ErrorSystem::*pressed)()) {
  const ButtonParts parts =
      AddTextButton(row, std::move(name), {.size = {kButtonWidth, Theme::kControlHeight}});
  // Undoes the row's stretch for the button itself. The distance between buttons is still
  // stretched, from 0.4 to `kButtonWidth` plus `kGap`.
  parts.object.transform.SetLocalScale({1 / kRowStretch, 1, 1});
  AddHover(parts);
  parts.button.onClick.Bind(&system, pressed);
  return {.ButtonText = parts.label, .ButtonImage = parts.plate};
}

void AddDialog(ErrorSystem& system) {
  SceneObject& dialog = system.Owner().AddChild("Dialog");
  dialog.transform.SetLocalPosition(kForward * ErrorSystem::kDistance);
  MakeCanvas(dialog, {}).renderQueue = kMessageQueue;
  auto& view = dialog.Add<ErrorGUI>();
  view.errorCanvasGroup = dialog.Add<CanvasGroup>();
  system.ErrorUI = view;
  system.ErrorCanvas = dialog;

  // So wide that it dims, and shields from the pointer, nearly all that lies ahead.
  AddShape(dialog, "scrim", {.size = Vector2(40)}, Theme::kShadow,
           {.cornerRadius = Theme::kRound, .softness = 17})
      .raycastTarget = true;

  // No size here, as `DialogLayout` gives it one.
  SceneObject& panel = AddBox(dialog, "panel", {});
  MakePanel(panel);
  view.error.title =
      AddParagraph(panel, "title", {.size = Theme::kTitleSize, .weight = FontWeight::Bold}, 3);
  view.error.text = AddParagraph(panel, "message", {.color = Theme::kSecondaryText}, 12);

  SceneObject& row = AddBox(panel, "buttons", {});
  row.transform.SetLocalScale({kRowStretch, 1, 1});
  view.error.ButtonA = AddDialogButton(row, "A", system, &ErrorSystem::ErrorButtonATriggered);
  view.error.ButtonB = AddDialogButton(row, "B", system, &ErrorSystem::ErrorButtonBTriggered);
  view.error.ButtonC = AddDialogButton(row, "C", system, &ErrorSystem::ErrorButtonCTriggered);

  auto& layout = dialog.Add<DialogLayout>();
  layout.view = view;
  layout.panel = RectTransform::Of(panel);
  // The row has a group of its own, so that blocking it leaves the scrim catching the pointer. The
  // dialog's group carries the opacity of the whole.
  layout.row = row.Add<CanvasGroup>();
}

void AddToast(SceneObject& parent) {
  auto& toast = parent.AddChild("Toasts").Add<ToastError>();
  SceneObject& panel = AddBox(toast.Owner(), "Toast", {{0, -0.75f}, {kNarrowPanel, 0.22f}});
  // One step after the dialog's queue, so a toast is drawn over an open dialog.
  panel.Add<Canvas>().renderQueue = kMessageQueue + 1;
  MakePanel(panel);
  toast.ToastUI = panel;
  toast.text = AddLabel(panel, "text", {}, {.align = TextAlign::Center});
  toast.text->GetRectTransform().Stretch({Theme::kMargin, 0});
}

}  // namespace

void AddDialogs(Scene& scene) {
  auto& system = scene.Add("ErrorSystem").Add<ErrorSystem>();
  system.isErrorSystem = true;
  AddDialog(system);
  AddToast(system.Owner());
}

}  // namespace tolm
