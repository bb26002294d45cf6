#pragma once

#include <string>
#include <string_view>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"
#include "scenes/Theme.h"
#include "shell/widgets/SelectableCustomButton.h"

// The pieces from which scenes are put together. Each function adds one child to `parent`.

namespace tolm {

/// A centre, measured from the centre of the parent, and a size.
struct Box {
  Vector2 center;
  Vector2 size;
};

SceneObject& AddBox(SceneObject& parent, std::string name, Box box);

/// Makes `object` a canvas that the pointer can hit.
Canvas& MakeCanvas(SceneObject& object, Vector2 size);

/// The same at `position`, for a canvas that takes no input while a dialog is up.
Canvas& MakeMenuCanvas(SceneObject& object, Vector3 position, Vector2 size = {});

/// A plain shape that the pointer passes through.
Image& AddShape(SceneObject& parent, std::string name, Box box, Color color, Shape shape = {});

/// Gives `object`, which has a rectangle, a dark rounded surface with a shadow and a hairline. The
/// surface stops the pointer. Call it before adding what stands on the panel.
void MakePanel(SceneObject& object);

struct LabelStyle {
  float size = Theme::kBodySize;
  FontWeight weight = FontWeight::Regular;
  Color color = Theme::kText;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Ellipsis;
};
Text& AddLabel(SceneObject& parent, std::string name, Box box, const LabelStyle& style = {});
/// A label with the text of that key in the person's language.
Text& AddCaption(SceneObject& parent, const std::string& key, Box box,
                 const LabelStyle& style = {});

/// Lines its children up from the left.
SceneObject& AddRow(SceneObject& parent, std::string name, Box box, float spacing);

/// A ring in the accent colour that shows its `fillAmount`, clockwise from the top.
Image& AddRing(SceneObject& parent, std::string name, Vector2 center, float diameter);

/// "icons/<icon>.svg" of the assets, which are white so that they can be tinted.
Image& AddIcon(SceneObject& parent, std::string_view icon, Vector2 center, float size,
               Color color = Theme::kText);

/// A button's parts. It gets its answer to the pointer from a hover component that the scene adds:
/// these tint the label and the icon, and must leave the plate alone.
struct ButtonParts {
  SceneObject& object;
  Button& button;
  Image& plate;           ///< On the button's own object.
  Text* label = nullptr;  ///< The child "label".
  Image* icon = nullptr;  ///< The child "select-image".
};

/// A pill with a label, and an icon before it when one is named.
ButtonParts AddTextButton(SceneObject& parent, std::string name, Box box,
                          std::string_view icon = {});
/// A disc with an icon.
ButtonParts AddIconButton(SceneObject& parent, std::string name, Vector2 center, float diameter,
                          std::string_view icon);

/// Has the button tint its label and icon when it is pointed at, and sound when it is clicked.
template <class Hover = SelectableCustomButton>
Hover& AddHover(const ButtonParts& parts) {
  auto& hover = parts.object.Add<Hover>();
  hover.ignorableGraphics = {parts.plate};
  parts.button.onClick.Bind(&hover, &SelectableCustomButton::PlayClickSound);
  return hover;
}

/// Offers what the pointer does on its object as events, for the scene to bind.
class PointerRelay : public Component, public HoverHandler, public PointerDownHandler {
 public:
  SceneEvent<> onEnter;
  SceneEvent<> onExit;
  SceneEvent<> onPress;

  void HandleCellSelected() override { onEnter.Raise(); }
  void HandleCellDeselected() override { onExit.Raise(); }
  void OnPointerDown(PointerEvent&) override { onPress.Raise(); }
};

/// Makes its object turn, as the sign of a wait.
class Spinner : public Component {
 private:
  void OnFrame() override;
};
Image& AddSpinner(SceneObject& parent, Vector2 center, float diameter);

}  // namespace tolm
