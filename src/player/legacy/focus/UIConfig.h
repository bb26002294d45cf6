#pragma once

#include <string_view>

#include "player/legacy/focus/ColorUtil.h"

namespace tolm {

/// A colour that is handed out at any opacity.
class FadeableColor {
 public:
  explicit FadeableColor(std::string_view hex) : c(ColorUtil::HexToColor(hex)) {}
  FadeableColor(float r, float g, float b) : c(r, g, b, 1) {}
  explicit FadeableColor(Color color) : FadeableColor(color.r, color.g, color.b) {}

  Color getFade(float a) {
    c.a = a;
    return c;
  }

 private:
  Color c;
};

/// The colours of the menus with a focus cursor.
struct UIConfig {
  static inline FadeableColor whiteColor{"#ffffff"};
  static inline FadeableColor tolmColor{"#36b8b7"};
  static inline FadeableColor textColor{"#a8a8a8"};
};

}  // namespace tolm
