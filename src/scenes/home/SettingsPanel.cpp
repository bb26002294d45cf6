/*
 * Builds the settings panel, transparent at first, with a heading, a rule, a close button and a
 * column for the rows. SettingsCanvasPanel gets BuildRow as its template, and a row is a title
 * with a Yes and a No button whose clicks pass through a ButtonMiddleman. The close button acts on
 * the grid, not on the panel, so the grid must exist before this is built.
 */
#include "platform/ui/layout/RowLayout.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

const Vector2 kPanel{2.6f, 0.78f};
const Vector2 kRow{kPanel.x - 0.26f, 0.2f};
const Vector2 kChoice{0.38f, Theme::kControlHeight};

/// Outlines the chosen one of Yes and No, which the colour alone would not tell from a hover.
class ChoiceOutline : public Component {
 public:
  Ref<ToggleSelectableCustomButton> choice;

 private:
  // Read afresh in each late frame, so the outline follows the toggle however it was changed.
  void OnLateFrame() override { Owner().Require<Image>().SetEnabled(choice->toggle); }
};

ButtonMiddleman& AddChoice(SceneObject& row, const std::string& key, float x) {
  const ButtonParts parts = AddTextButton(row, key, {{x, 0}, kChoice});
  parts.label->SetText(LanguageManager::GetString(key));
  AddShape(parts.object, "outline", {.size = kChoice}, Global::tolmColor, {Theme::kRound, 0.01f})
      .Owner()
      .Add<ChoiceOutline>()
      .choice = AddHover<ToggleSelectableCustomButton>(parts);
  auto& middleman = parts.object.Add<ButtonMiddleman>();
  parts.button.onClick.Bind(&middleman, &ButtonMiddleman::OnUIClick);
  return middleman;
}

void BuildRow(SceneObject& object) {
  object.Add<RectTransform>(kRow);
  const float step = kChoice.x + Theme::kGap;
  // Places are counted from the row's middle: the last button sits at (2.34 - 0.38) / 2 = 0.98,
  // its right edge on the row's edge at 1.17.
  const float last = (kRow.x - kChoice.x) / 2;
  auto& row = object.Add<SettingsItemToggle>();
  // Shifted left by one step and shortened by two, the title keeps its left edge at -1.17 and
  // stops one gap short of Yes.
  row.title = AddLabel(object, "title", {{-step, 0}, {kRow.x - 2 * step, kRow.y}});
  row.YesButton = AddChoice(object, "YES", last - step);
  row.NoButton = AddChoice(object, "NO", last);
}

}  // namespace

SettingsCanvasPanel& AddSettingsPanel(Scene& scene, CanvasBasedGrid& grid) {
  SceneObject& root = scene.Add("Settings panel");
  MakeMenuCanvas(root, kForward * Theme::kCanvasDistance).renderQueue =
      RenderQueue::kInterface + 10;
  auto& settings = root.Add<SettingsCanvasPanel>();
  settings.panelOffset = 0.35f;
  settings.rowTemplate = BuildRow;

  SceneObject& panel = AddBox(root, "content", {.size = kPanel});
  settings.detailViewParent = panel.Add<CanvasGroup>();
  // Invisible until something raises the alpha; the object itself is left active.
  settings.detailViewParent->alpha = 0;
  MakePanel(panel);
  constexpr float kHeading = 0.19f;
  AddCaption(panel, "SETTINGS_TITLE", {{0, kHeading}, kRow},
             {.size = Theme::kTitleSize, .weight = FontWeight::Bold});
  AddShape(panel, "rule", {{0, 0.03f}, {kRow.x, Theme::kLineWidth}}, Theme::kHairline);

  const ButtonParts close =
      AddIconButton(panel, "close", {(kRow.x - Theme::kControlHeight) / 2, kHeading},
                    Theme::kControlHeight, "close");
  AddHover(close);
  close.button.onClick.Bind(&grid, &CanvasBasedGrid::MoveToGridOnlyIfInDetail);

  settings.contentHolder = AddBox(panel, "rows", {{0, -0.17f}, kRow});
  settings.contentHolder->Add<RowLayout>().direction = RowLayout::Direction::TopToBottom;
  return settings;
}

}  // namespace tolm
