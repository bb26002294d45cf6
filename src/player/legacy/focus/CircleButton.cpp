/*
 * Draws a round button as a line of points, with a label or an icon for its face. `OnCreate` finds
 * the child objects and sizes the line, and must come before the setters, which use both. `Toggle`
 * sets the colours at once and a hover target, which `OnFrame` then approaches.
 */
#include "player/legacy/focus/CircleButton.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

SceneObject& Child(const SceneObject& parent, std::string_view name) {
  if (SceneObject* child = parent.FindChild(name)) return *child;
  throw std::runtime_error(fmt::format("\"{}\" needs a child \"{}\"", parent.name, name));
}

// Decoded first, as one letter may take several bytes in UTF-8.
std::string Capitals(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = utf8proc_toupper(static_cast<utf8proc_int32_t>(letter));
  return EncodeUtf8(letters);
}

}  // namespace

void CircleButton::OnCreate() {
  line = Child(Owner(), "baseCircle").Require<LineRenderer>();
  labelHolder = Child(Child(Owner(), "Canvas"), "label-pro").Require<Text>();
  iconHolder = Child(Owner(), "icon").Require<MeshRenderer>();
  // The scene may share these between buttons.
  line->material = line->material->Copy();
  iconHolder->material = iconHolder->material->Copy();

  line->width = thickness;
  // `Draw` writes by index up to `resolution`, so the line needs that many points first.
  line->points.resize(resolution);
  labelHolder->fontSize = fontSize;
  // A step more than a turn, so that the last point all but meets the first.
  circumference = 2 * std::numbers::pi_v<float> / static_cast<float>(resolution) *
                  static_cast<float>(resolution + 1);
  if (!label.empty()) SetLabel(label);
  if (icon) SetIcon(icon);
  Draw();
  initialized = true;
}

void CircleButton::OnFrame() {
  if (!initialized) return;
  // Covers a tenth of the remaining way each frame: 0.1, 0.19, 0.271 on the way from 0 to 1.
  hover = Lerp(hover, hoverTarget, 0.1f);
  line->GetTransform().SetLocalPosition({0, 0, -0.05f * hover});
  Transform& face = hasIcon ? iconHolder->GetTransform() : labelHolder->GetTransform();
  face.SetLocalPosition({0, 0, -0.025f * hover});
}

CircleButton& CircleButton::SetLabel(std::string_view text) {
  // A percent sign in the text marks a line break.
  labelHolder->SetText(Capitals(ReplaceAll(text, "%", "\n")));
  iconHolder->Owner().SetActive(false);
  return *this;
}

CircleButton& CircleButton::SetIcon(TexturePtr texture) {
  iconHolder->material->SetMainTexture(std::move(texture));
  labelHolder->Owner().SetActive(false);
  hasIcon = true;
  return *this;
}

CircleButton& CircleButton::SetRadius(float value) {
  radius = value;
  Draw();
  return *this;
}

void CircleButton::SetStartEnd(float from, float to) {
  start = from;
  end = to;
  Draw();
}

void CircleButton::Draw() {
  for (int i = 0; i < resolution; ++i) {
    // Both ends count roughly in turns. From 0 to 1 at a resolution of 100, the last point has i =
    // 99 and lies at 1.01 * 0.99 = 0.9999 of a turn.
    const float angle =
        circumference * Lerp(start, end, static_cast<float>(i) / static_cast<float>(resolution));
    line->points[i] = radius * Vector2(std::cos(angle), std::sin(angle));
  }
}

void CircleButton::Toggle(bool select) {
  if (!initialized) return;
  const Color ink = select ? selected : regular;

  line->material->SetColor("_Color", ink);
  circle_white->color = ink;
  if (hasIcon) {
    iconHolder->material->SetColor("_Tint", ink);
  } else {
    labelHolder->color = ink;
  }
  // The fill takes the opposite colour, so that the ink stands out from it.
  circle_fill->color = select ? regular : selected;
  hoverTarget = select ? 1 : 0;
}

}  // namespace tolm
