/*
 * Builds the QA menu, inactive at first: a veil that catches the pointer, and with it a panel of
 * toggles, fields and buttons placed by Cell in three columns and five rows. The controls are
 * stored in QAMenu's fields for it to use. The one behaviour wired up here is that the three
 * environment toggles exclude each other.
 */
#include "scenes/qa/QAWidgets.h"

namespace tolm {
namespace {

/// High enough to leave the keyboard its place below.
const Box kMenuBox{{0, 0.25f}, {2.9f, 1.36f}};
constexpr float kColumnWidth = 0.84f;

/// Three columns, and rows counted from the title's.
Box Cell(int column, int row) {
  constexpr float kRowStep = 0.245f;
  // The outer columns' centres lie this far from the middle, which puts their outer edges on the
  // panel's margins. Rows go down from y = 0.49 for row 0 to -0.49 for row 4.
  const float columnStep = (kMenuBox.size.x - 2 * Theme::kMargin - kColumnWidth) / 2;
  return {{static_cast<float>(column - 1) * columnStep, static_cast<float>(2 - row) * kRowStep},
          {kColumnWidth, Theme::kControlHeight}};
}

/// Switching one on switches the others off, and none is switched off by itself.
void MakeExclusive(const std::vector<Ref<Toggle>>& toggles) {
  for (const Ref<Toggle>& toggle : toggles) {
    // The lambda keeps its own copy of the list. Switching off the one that is on sets it on
    // again, since it equals itself, and the silent setter keeps these changes from calling the
    // handlers anew.
    toggle->onValueChanged.Bind(toggle.Get(), [toggle, toggles] {
      for (const Ref<Toggle>& each : toggles) each->SetIsOnWithoutNotify(each == toggle);
    });
  }
}

}  // namespace

QAMenu& AddQAMenu(SceneObject& parent) {
  SceneObject& object = parent.AddChild("QAMenu");
  object.SetActive(false);
  MakeMenuCanvas(object, {kMenuBox.center, Theme::kCanvasDistance}, kMenuBox.size).renderQueue =
      RenderQueue::kInterface + 2;
  // The bar above the grid cannot work while the grid is away, so this keeps the pointer from it.
  AddShape(object, "veil", {.size = {12, 8}}, Theme::kShadow, {.cornerRadius = 3, .softness = 3})
      .raycastTarget = true;
  auto& menu = object.Add<QAMenu>();
  menu.slideInType = Ease::OutCubic;

  SceneObject& panel = AddBox(object, "panel", {.size = kMenuBox.size});
  // Anchored to the middle of the canvas's left edge, so its x is measured from there.
  RectTransform::Of(panel).SetAnchors({0, 0.5f}, {0, 0.5f});
  MakePanel(panel);
  menu.slidePanel = panel.Add<CanvasGroup>();
  menu.slidePanel->alpha = 0;

  AddLabel(panel, "title", Cell(0, 0), {.size = Theme::kTitleSize, .weight = FontWeight::Bold})
      .SetText("QA settings");
  constexpr float kCloseWidth = 0.36f;
  // Moved right by (0.84 - 0.36) / 2 = 0.24, so the narrower button ends where its column does.
  const Box close{Cell(2, 0).center + Vector2((kColumnWidth - kCloseWidth) / 2, 0),
                  {kCloseWidth, Theme::kControlHeight}};
  menu.CloseButton = AddQAButton(panel, "qa-close", close, "Close").button;

  menu.EnvTogglesArr = {AddQAToggle(panel, "DEV", Cell(0, 1), "Development"),
                        AddQAToggle(panel, "STAGING", Cell(1, 1), "Staging"),
                        AddQAToggle(panel, "PROD", Cell(2, 1), "Production")};
  // Needs the filled array, because the handlers copy it.
  MakeExclusive(menu.EnvTogglesArr);

  menu.AllowUnlistedToggle = AddQAToggle(panel, "unlisted", Cell(0, 2), "Unlisted films");
  menu.PartnerIdInput = AddQAField(panel, "partner", Cell(1, 2), "Partner id");
  menu.WatermarkInput = AddQAField(panel, "watermark", Cell(2, 2), "Watermark id");
  menu.FPSToggle = AddQAToggle(panel, "fps", Cell(0, 3), "Frame rate");
  menu.CountryCodeInput = AddQAField(panel, "country", Cell(1, 3), "Country code");

  menu.MandatoryUpdateButton =
      AddQAButton(panel, "mandatory", Cell(0, 4), "Mandatory update").button;
  menu.OptionalUpdateButton = AddQAButton(panel, "optional", Cell(1, 4), "Optional update").button;
  menu.ApplyButton = AddQAButton(panel, "apply", Cell(2, 4), "Apply and restart").button;
  return menu;
}

}  // namespace tolm
