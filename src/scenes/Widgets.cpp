/*
 * Builds interface pieces in layers, each resting on a simpler one. AddBox makes a child with a
 * rectangle, AddShape and AddLabel put an image or a text on it, and icons, rings, panels and
 * buttons are made of those. Apart from MakePanel, the builders hand back what they made, so that
 * callers can go on to change it. Children are added from back to front, and callers who stack
 * pieces must keep to that order.
 */
#include "scenes/Widgets.h"

#include "platform/engine/core/Time.h"
#include "platform/ui/layout/RowLayout.h"
#include "shell/selection/RaycasterSelector.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

ButtonParts AddPlate(SceneObject& parent, std::string name, Box box) {
  Image& plate = AddShape(parent, std::move(name), box, Theme::kRaised, {Theme::kRound});
  // AddShape leaves its images out of the pointer's way, so the plate has to be made a target
  // again or it would not be hit.
  plate.raycastTarget = true;
  return {plate.Owner(), plate.Owner().Add<Button>(), plate};
}

Image& AddButtonIcon(SceneObject& button, std::string_view icon, float size) {
  Image& image = AddIcon(button, icon, {}, size);
  image.Owner().name = "select-image";
  return image;
}

}  // namespace

SceneObject& AddBox(SceneObject& parent, std::string name, Box box) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.Add<RectTransform>(box.size).SetAnchoredPosition(box.center);
  return object;
}

Canvas& MakeCanvas(SceneObject& object, Vector2 size) {
  RectTransform::Of(object).SetSize(size);
  Canvas& canvas = object.Add<Canvas>();
  object.Add<PointerRaycaster>();
  return canvas;
}

Canvas& MakeMenuCanvas(SceneObject& object, Vector3 position, Vector2 size) {
  Canvas& canvas = MakeCanvas(object, size);
  object.Add<RaycasterSelector>().disableOnError = true;
  object.transform.SetLocalPosition(position);
  return canvas;
}

Image& AddShape(SceneObject& parent, std::string name, Box box, Color color, Shape shape) {
  Image& image = AddBox(parent, std::move(name), box).Add<Image>();
  image.color = color;
  image.shape = shape;
  image.raycastTarget = false;
  return image;
}

void MakePanel(SceneObject& object) {
  constexpr float kSpread = 0.08f;
  Image& shadow =
      AddShape(object, "shadow", {}, Theme::kShadow,
               {.cornerRadius = Theme::kPanelRadius + kSpread, .softness = 2 * kSpread});
  // The negative inset takes the shadow 0.08 beyond the panel on each side. Its corner radius
  // grows by as much, from 0.06 to 0.14, so the two outlines stay concentric.
  shadow.GetRectTransform().Stretch(Vector2(-kSpread));

  Image& surface = AddShape(object, "surface", {}, Theme::kSurface, {Theme::kPanelRadius});
  surface.GetRectTransform().Stretch();
  surface.raycastTarget = true;

  AddShape(object, "hairline", {}, Theme::kHairline, {Theme::kPanelRadius, Theme::kLineWidth})
      .GetRectTransform()
      .Stretch();
}

Text& AddLabel(SceneObject& parent, std::string name, Box box, const LabelStyle& style) {
  Text& text = AddBox(parent, std::move(name), box).Add<Text>();
  text.fontSize = style.size;
  // Text that shrinks stops at 0.064, so a title of 0.1 can lose about a third; a label set
  // smaller than that keeps its own size as the floor.
  text.minFontSize = std::min(style.size, Theme::kSmallSize);
  text.weight = style.weight;
  text.color = style.color;
  text.align = style.align;
  text.verticalAlign = style.verticalAlign;
  text.overflow = style.overflow;
  return text;
}

Text& AddCaption(SceneObject& parent, const std::string& key, Box box, const LabelStyle& style) {
  Text& text = AddLabel(parent, key, box, style);
  text.SetText(LanguageManager::GetString(key));
  return text;
}

SceneObject& AddRow(SceneObject& parent, std::string name, Box box, float spacing) {
  auto& layout = AddBox(parent, std::move(name), box).Add<RowLayout>();
  layout.alignment = {0, 0.5f};
  layout.spacing = spacing;
  return layout.Owner();
}

Image& AddRing(SceneObject& parent, std::string name, Vector2 center, float diameter) {
  Image& ring = AddShape(parent, std::move(name), {center, Vector2(diameter)}, Global::tolmColor,
                         {.cornerRadius = Theme::kRound, .strokeWidth = diameter / 10});
  ring.fill = Fill::Radial;
  return ring;
}

Image& AddIcon(SceneObject& parent, std::string_view icon, Vector2 center, float size,
               Color color) {
  Image& image = AddShape(parent, std::string(icon), {center, Vector2(size)}, color);
  image.sprite = Texture::Icon(icon);
  return image;
}

ButtonParts AddTextButton(SceneObject& parent, std::string name, Box box, std::string_view icon) {
  constexpr float kInset = 0.03f;
  ButtonParts parts = AddPlate(parent, std::move(name), box);
  if (icon.empty()) {
    // With no icon the label fills the plate and is centred in it, and parts.icon stays null.
    parts.label = &AddLabel(parts.object, "label", {},
                            {.weight = FontWeight::Medium,
                             .align = TextAlign::Center,
                             .overflow = TextOverflow::Shrink});
    parts.label->GetRectTransform().Stretch({kInset, 0});
    return parts;
  }

  const float iconSize = box.size.y / 2;
  parts.object.Add<RowLayout>().spacing = kInset;
  parts.icon = &AddButtonIcon(parts.object, icon, iconSize);
  parts.label = &AddLabel(parts.object, "label", {.size = {0, box.size.y}},
                          {.weight = FontWeight::Medium, .overflow = TextOverflow::FitWidth});
  // Three insets are set aside: one between icon and label and one at either end. A button of
  // 0.775 by 0.19 has an icon of 0.095, which leaves the label 0.59.
  parts.label->maxWidth = box.size.x - iconSize - 3 * kInset;
  return parts;
}

ButtonParts AddIconButton(SceneObject& parent, std::string name, Vector2 center, float diameter,
                          std::string_view icon) {
  ButtonParts parts = AddPlate(parent, std::move(name), {center, Vector2(diameter)});
  parts.icon = &AddButtonIcon(parts.object, icon, diameter * 0.54f);
  return parts;
}

void Spinner::OnFrame() {
  constexpr float kDegreesPerSecond = 330;
  // The angle is worked out from the clock, not added up frame by frame, so uneven frames cause no
  // drift; a turn takes 360 / 330, about 1.09 seconds.
  GetTransform().SetLocalRotation(Euler(0, 0, -kDegreesPerSecond * Time::Unscaled()));
}

Image& AddSpinner(SceneObject& parent, Vector2 center, float diameter) {
  Image& arc = AddRing(parent, "spinner", center, diameter);
  arc.color = Theme::kText;
  // The missing 28 percent is what makes the turning visible: a closed ring would look still.
  arc.fillAmount = 0.72f;
  arc.Owner().Add<Spinner>();
  return arc;
}

}  // namespace tolm
