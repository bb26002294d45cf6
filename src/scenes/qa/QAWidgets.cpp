/*
 * Builds the button, toggle and text field of the QA controls from the shared widget helpers. Each
 * builder adds its object under the given parent and gives it a hover effect. The toggle and the
 * field share one tint helper, which is told the graphics to leave untinted. The field is also
 * watched each late frame, so that switching its `Button` off dims it and frees the pointer.
 */
#include "scenes/qa/QAWidgets.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/qa/InputHandler.h"

namespace tolm {
namespace {

constexpr float kInset = 0.04f;

/// Fades a field while its button is switched off, and lets the pointer pass.
class DimWhenOff : public Component {
 private:
  void OnLateFrame() override {
    // `AddQAField` puts the button and the canvas group on the same object as this component. The
    // flag is copied each late frame, so code that switches the field has just `interactable` to
    // set.
    auto& group = Owner().Require<CanvasGroup>();
    group.blocksRaycasts = Owner().Require<Button>().interactable;
    group.alpha = group.blocksRaycasts ? 1 : 0.35f;
  }
};

SelectableCustomButton& AddTint(SceneObject& object, std::vector<Ref<Graphic>> untinted) {
  auto& hover = object.Add<SelectableCustomButton>();
  hover.ignorableGraphics = std::move(untinted);
  hover.isProxyElement = true;
  return hover;
}

}  // namespace

ButtonParts AddQAButton(SceneObject& parent, std::string name, Box box, std::string label) {
  const ButtonParts parts = AddTextButton(parent, std::move(name), box);
  parts.label->SetText(std::move(label));
  AddHover(parts);
  return parts;
}

Toggle& AddQAToggle(SceneObject& parent, std::string name, Box box, std::string label) {
  constexpr float kSide = 0.1f;
  Image& area = AddShape(parent, std::move(name), box, kClear);
  area.raycastTarget = true;
  SceneObject& object = area.Owner();

  // For a box 1 wide the square's centre is at -0.45, so it spans -0.5 to -0.4. The label is 0.86
  // wide about 0.07 and starts at -0.36, which leaves `kInset` between them.
  const Vector2 place{(kSide - box.size.x) / 2, 0};
  AddShape(object, "box", {place, Vector2(kSide)}, Theme::kText,
           {.cornerRadius = kSide / 4, .strokeWidth = Theme::kLineWidth});
  AddLabel(object, "label", {{(kSide + kInset) / 2, 0}, box.size - Vector2(kSide + kInset, 0)})
      .SetText(std::move(label));

  auto& toggle = object.Add<Toggle>();
  toggle.checkmark = AddIcon(object, "check", place, 0.9f * kSide);
  AddTint(object, {area});
  return toggle;
}

SceneObject& AddQAField(SceneObject& parent, std::string name, Box box, std::string placeholder) {
  Image& plate =
      AddShape(parent, std::move(name), box, Theme::kBackground, {Theme::kControlRadius});
  plate.raycastTarget = true;
  SceneObject& object = plate.Owner();
  AddShape(object, "outline", {{}, box.size}, Theme::kSecondaryText,
           {Theme::kControlRadius, Theme::kLineWidth});

  const Box line{{}, box.size - Vector2(2 * kInset, 0)};
  auto& field = object.Add<InputHandler>();
  field.TextObject = AddLabel(object, "text", line);
  field.placeholder = AddLabel(object, "placeholder", line, {.color = Theme::kSecondaryText});
  field.placeholder->SetText(std::move(placeholder));

  object.Add<Button>().onClick.Bind(&field, &InputHandler::OnClick);
  object.Add<CanvasGroup>();
  object.Add<DimWhenOff>();
  AddTint(object, {plate, field.TextObject, field.placeholder}).nonHoverTintColor =
      Theme::kSecondaryText;
  return object;
}

}  // namespace tolm
