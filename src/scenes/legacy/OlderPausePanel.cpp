/*
 * Builds a pause panel: a sheet with title, author and times, two ring buttons and a seek bar,
 * handed to a VideoPause through its fields. Sheet, buttons and bar are siblings under "Pause
 * Elements", which the panel holds as one object. They lie at one depth, so sorting orders, not
 * distance, settle which is in front.
 */
#include "scenes/legacy/OlderPausePanel.h"

#include "player/legacy/focus/UIConfig.h"
#include "scenes/Widgets.h"

namespace tolm {
namespace {

const Vector2 kPanelSize{1.9f, 1.45f};
const float kContentWidth = kPanelSize.x - 2 * Theme::kMargin;
constexpr float kButtonRadius = 0.14f;

// Separate drawables at one depth need telling which is in front.
constexpr int kAbovePanel = 1;
constexpr int kAboveFace = 2;

MaterialPtr InterfaceMaterial(std::string shader, Material::Properties properties) {
  MaterialPtr material = Material::Make(std::move(shader), std::move(properties));
  material->renderQueue = RenderQueue::kInterface;
  return material;
}

MeshRenderer& AddPlate(SceneObject& parent, std::string name, Box box, MaterialPtr material) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.transform.SetLocalPosition({box.center, 0});
  object.transform.SetLocalScale({box.size, 1});
  auto& plate = object.Add<MeshRenderer>();
  plate.mesh = Mesh::Quad();
  plate.material = std::move(material);
  plate.sortingOrder = kAboveFace;
  return plate;
}

}  // namespace

// The ring's line and the icon sort over the face's canvas. The icon's quad is as wide as the
// radius, half the ring's width, and its material starts with a tint but no picture; callers set
// the icon on the button.
CircleButton& AddCircleButton(SceneObject& parent, std::string name, Vector2 center, float radius) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.transform.SetLocalPosition({center, 0});
  auto& button = object.Add<CircleButton>();
  button.radius = radius;
  button.fontSize = Theme::kSmallSize;

  auto& ring = object.AddChild("baseCircle").Add<LineRenderer>();
  ring.material = InterfaceMaterial("Solid", {{"_Color", kWhite}});
  ring.sortingOrder = kAboveFace;

  SceneObject& face = object.AddChild("Canvas");
  face.Add<Canvas>().sortingOrder = kAbovePanel;
  // For a radius of 0.14 the disc is about 0.246 across, so it stays inside the ring's 0.28.
  const Box disc{.size = Vector2(1.76f * radius)};
  const Shape round{.cornerRadius = Theme::kRound};
  button.circle_white = AddShape(face, "circle_white", disc, kWhite, round);
  // Smaller by a line's width on each side, which leaves a white rim.
  button.circle_fill = AddShape(face, "circle_fill", {.size = disc.size - 2 * Theme::kLineWidth},
                                UIConfig::tolmColor.getFade(1), round);
  AddLabel(face, "label-pro", disc, {.align = TextAlign::Center});

  AddPlate(object, "icon", {.size = Vector2(radius)},
           InterfaceMaterial("RingIcon", {{"_Tint", kWhite}}));
  return button;
}

VideoPause& BuildOlderPausePanel(SceneObject& object) {
  auto& panel = object.Add<VideoPause>();
  SceneObject& elements = object.AddChild("Pause Elements");
  panel.pauseElements = elements;

  SceneObject& sheet = AddBox(elements, "Sheet", {.size = kPanelSize});
  sheet.Add<Canvas>();
  MakePanel(sheet);
  panel.title = AddLabel(sheet, "Title", {{0, 0.57f}, {kContentWidth, 0.15f}},
                         {.size = Theme::kTitleSize, .align = TextAlign::Center});
  panel.author =
      AddLabel(sheet, "Author", {{0, 0.44f}, {kContentWidth, 0.1f}}, {.align = TextAlign::Center});
  // One box serves both texts; the duration is aligned right so that the two can share a line.
  const Box times{{0, -0.6f}, {kContentWidth, 0.1f}};
  panel.time = AddLabel(sheet, "Time", times);
  panel.duration = AddLabel(sheet, "Duration", times, {.align = TextAlign::Right});

  // Centres 0.36 apart leave 0.08 between the two rings of radius 0.14.
  panel.back = AddCircleButton(elements, "Back", {0, 0.18f}, kButtonRadius);
  panel.back->icon = Texture::Icon("back");
  panel.play = AddCircleButton(elements, "Play", {0, -0.18f}, kButtonRadius);
  panel.play->icon = Texture::Icon("play");

  const MaterialPtr bar = InterfaceMaterial(
      "SeekBar", {{"_Played", UIConfig::tolmColor.getFade(1)}, {"_Remaining", Theme::kRaised}});
  // The scrubber shares the plate's object, whose scale is the bar's size, so in its local space
  // the bar runs from -0.5 to 0.5.
  panel.scrubber = AddPlate(elements, "Scrubber", {{0, -0.48f}, {kContentWidth, 0.025f}}, bar)
                       .Owner()
                       .Add<VideoScrubber>();
  return panel;
}

}  // namespace tolm
