#pragma once

#include <vector>

#include "platform/engine/graphics/Texture.h"
#include "platform/ui/text/RichText.h"

namespace tolm {

enum class FontWeight { Regular, Medium, Bold };
enum class TextAlign { Left, Center, Right };

/// Lengths are in ems, multiples of the font size.
struct TextRequest {
  std::vector<TextRun> runs;
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Left;
  float width = 0;   ///< Lines are aligned in it and wrap at it; 0 sets no limit.
  int maxLines = 0;  ///< What does not fit ends in an ellipsis; 0 sets no limit.
  float lineHeight = 1.3f;

  bool operator==(const TextRequest&) const = default;
};

/// Lengths are in ems, from the top left of the text's box; y grows upwards, so it is negative.
struct ShapedText {
  struct Line {
    Rect bounds;  ///< From the first letter to the last, and from descender to ascender.
    bool isBlank = false;
  };

  Vector2 size;  ///< The widest line, and all lines together.
  std::vector<Line> lines;
  bool truncated = false;

  /// The letters in white, unless a run has a colour, and the rectangle that the picture covers.
  /// It is only rasterised when it is drawn.
  TexturePtr picture;
  Rect pictureRect;
};

/// Breaks text into lines and glyphs; a `Service`. Without one, texts have no size or picture.
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  virtual ShapedText Shape(const TextRequest& request) = 0;
};

}  // namespace tolm
