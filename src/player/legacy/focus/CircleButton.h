#pragma once

#include <string>
#include <string_view>

#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/text/Text.h"
#include "player/legacy/focus/ColorUtil.h"
#include "player/legacy/focus/IFocusable.h"

namespace tolm {

/// A ring around a label or an icon. With the focus it swaps its colours and leans forward.
///
/// It needs the children "baseCircle" (a line), "Canvas/label-pro" (a text) and "icon" (a mesh
/// whose material has the colour "_Tint").
class CircleButton : public IFocusable {
 public:
  // Give one of the two: each hides the other.
  std::string label;
  TexturePtr icon;

  Ref<Image> circle_white;
  Ref<Image> circle_fill;
  float radius = 0.18f;
  float fontSize = 8;  ///< In the label's own units.

  /// The label as it is shown.
  const std::string& _label() const { return labelHolder->GetText(); }
  /// The same as `SetLabel`.
  void _label(std::string_view text) { SetLabel(text); }
  /// Shown in capitals, with a line break for each '%'.
  CircleButton& SetLabel(std::string_view text);
  CircleButton& SetIcon(TexturePtr texture);
  CircleButton& SetRadius(float value);
  /// The part of the ring that is drawn, in turns anticlockwise from the right.
  void SetStartEnd(float from, float to);
  void Draw();

  /// Does nothing before the button has been created.
  void Toggle(bool select);
  void Focus() override { Toggle(true); }
  void Blur() override { Toggle(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  float thickness = 0.005f;
  int resolution = 40;
  float circumference = 0;
  bool hasIcon = false;
  Ref<LineRenderer> line;
  Ref<Text> labelHolder;
  Ref<MeshRenderer> iconHolder;
  float start = 0;
  float end = 1;
  Color regular = kWhite;
  Color selected = ColorUtil::HexToColor("#36b8b7");
  float hover = 0;
  float hoverTarget = 0;
  bool initialized = false;
};

}  // namespace tolm
