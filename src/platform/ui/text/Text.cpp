/*
 * Keeps the shaped form of a label and answers layout, drawing and measuring from it. Each of
 * those queries first calls EnsureShaped, which shapes again only if the inputs differ from those
 * of the last time. Public fields can therefore be set freely, and the next query notices. Shaped
 * lengths are in ems; the font size that was really used turns them into the object's units.
 */
#include "platform/ui/text/Text.h"

#include <algorithm>

#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"

namespace tolm {

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // The text is not among the compared inputs, so a new one has to drop the old shaping here.
  shapedFor.reset();
  RequestLayout();
}

std::string Text::PlainText() const { return richText ? RichText::Plain(text) : ToValidUtf8(text); }

Vector2 Text::RenderedSize() {
  EnsureShaped();
  return shaped.size * shapedFontSize;
}

std::vector<ShapedText::Line> Text::Lines() {
  EnsureShaped();
  std::vector<ShapedText::Line> lines = shaped.lines;
  for (ShapedText::Line& line : lines) line.bounds = ToLocal(line.bounds);
  return lines;
}

bool Text::IsTruncated() {
  EnsureShaped();
  return shaped.truncated;
}

std::optional<Quad> Text::MakeQuad() {
  EnsureShaped();
  if (!shaped.picture) return std::nullopt;
  return Quad{.rect = ToLocal(shaped.pictureRect), .texture = shaped.picture};
}

Rect Text::Bounds() {
  EnsureShaped();
  const Rect box = GetRectTransform().GetRect();
  if (!shaped.picture) return box;
  const Rect letters = ToLocal(shaped.pictureRect);
  return {glm::min(box.min, letters.min), glm::max(box.max, letters.max)};
}

void Text::OnLayout() {
  if (overflow != TextOverflow::FitWidth && overflow != TextOverflow::FitHeight) return;
  const int axis = overflow == TextOverflow::FitWidth ? 0 : 1;
  Vector2 size = GetRectTransform().Size();
  // The other axis keeps its size. An empty text measures 0, so the fitted side closes up.
  size[axis] = RenderedSize()[axis];
  GetRectTransform().SetSize(size);
}

Text::Inputs Text::CurrentInputs() const {
  Vector2 box = GetRectTransform().Size();
  // What the text itself decides is no reason to shape it again.
  if (overflow == TextOverflow::FitWidth) box = {};
  // The width still counts, because the lines wrap at it.
  if (overflow == TextOverflow::FitHeight) box.y = 0;
  return {box,    fontSize, minFontSize, maxWidth, lineHeight,
          weight, align,    overflow,    maxLines, richText};
}

void Text::EnsureShaped() {
  const Inputs inputs = CurrentInputs();
  if (shapedFor == inputs) return;
  shapedFor = inputs;
  shaped = {};
  if (text.empty() || fontSize <= 0 || !Service<TextShaper>::Find()) return;

  TextRequest request{.weight = weight, .align = align, .lineHeight = lineHeight};
  request.runs = richText ? RichText::Parse(text) : std::vector{TextRun{ToValidUtf8(text)}};
  ShapeAt(fontSize, request);

  constexpr float kShrinkStep = 0.93f;
  // With a font size of 0.1 and no minimum, the text shrinks through 0.093 and 0.0865 to 0.05 at
  // the least. Clamping the last step to the limit ends the loop.
  const float smallest = minFontSize > 0 ? minFontSize : fontSize / 2;
  while (overflow == TextOverflow::Shrink && shaped.truncated && shapedFontSize > smallest) {
    ShapeAt(std::max(shapedFontSize * kShrinkStep, smallest), request);
  }
}

void Text::ShapeAt(float size, TextRequest& request) {
  const Vector2 box = GetRectTransform().Size();
  // A box 0.5 wide holds 5 ems at size 0.1, so each smaller size gives the letters more room.
  request.width = box.x / size;
  request.maxLines = maxLines;
  if (overflow == TextOverflow::FitWidth) {
    request.width = maxWidth / size;
    request.maxLines = 1;
    // The rectangle will shrink to the text, so letters centred in the maximum width would land
    // outside it.
    request.align = TextAlign::Left;
  } else if (overflow != TextOverflow::FitHeight) {
    // A height of 0.4 at size 0.1 and line height 1.3 gives 3.08, so 3 lines. The small addend
    // keeps rounding from losing a line that fits exactly. At least one line is asked for, as 0
    // would mean no limit.
    const int fitting = std::max(1, static_cast<int>(box.y / (size * lineHeight) + 0.01f));
    request.maxLines = maxLines > 0 ? std::min(maxLines, fitting) : fitting;
  }
  shaped = Service<TextShaper>::Get().Shape(request);
  shapedFontSize = size;
}

Rect Text::ToLocal(const Rect& ems) const {
  const Rect& box = GetRectTransform().GetRect();
  // Negative when the text is taller than the box; centred text then reaches past both edges
  // equally.
  const float spare = box.Height() - shaped.size.y * shapedFontSize;
  Vector2 topLeft(box.min.x, box.max.y);
  if (verticalAlign == VerticalAlign::Middle) topLeft.y -= spare / 2;
  if (verticalAlign == VerticalAlign::Bottom) topLeft.y -= spare;
  return {topLeft + ems.min * shapedFontSize, topLeft + ems.max * shapedFontSize};
}

}  // namespace tolm
