#pragma once

#include <string>

#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/text/TextShaper.h"

namespace tolm {

enum class VerticalAlign { Top, Middle, Bottom };

enum class TextOverflow {
  Ellipsis,   ///< Wraps, and ends in an ellipsis where the rectangle ends.
  Shrink,     ///< First gets smaller, down to `minFontSize`.
  FitWidth,   ///< Stays on one line and sets the rectangle's width, up to `maxWidth`.
  FitHeight,  ///< Wraps and sets the rectangle's height, up to `maxLines`.
};

/// A label in rich text. It is shaped and rasterised once for each text, size and style.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  float fontSize = 0.1f;  ///< In the object's own units.
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Ellipsis;
  float minFontSize = 0;
  float maxWidth = 0;  ///< 0 sets no limit.
  int maxLines = 0;    ///< 0 sets no limit besides the rectangle.
  float lineHeight = 1.3f;
  bool richText = true;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// As a person reads it: without tags.
  std::string PlainText() const;

  /// The room that the letters take, in the object's own units.
  Vector2 RenderedSize();
  /// The lines that are shown, in the object's own space.
  std::vector<ShapedText::Line> Lines();
  bool IsTruncated();

  std::optional<Quad> MakeQuad() override;
  /// Letters may reach past the rectangle, as an ellipsis or a line too long for it does.
  Rect Bounds() override;

 private:
  /// Everything but the text that decides the shaping.
  struct Inputs {
    Vector2 box;
    float fontSize, minFontSize, maxWidth, lineHeight;
    FontWeight weight;
    TextAlign align;
    TextOverflow overflow;
    int maxLines;
    bool richText;

    bool operator==(const Inputs&) const = default;
  };

  void OnEnable() override { RequestLayout(); }
  void OnLayout() override;

  Inputs CurrentInputs() const;
  void EnsureShaped();
  void ShapeAt(float size, TextRequest& request);
  Rect ToLocal(const Rect& ems) const;

  std::string text;
  std::optional<Inputs> shapedFor;
  ShapedText shaped;
  float shapedFontSize = 0;
};

}  // namespace tolm
