/*
 * Drives canvases, controls and layouts with a simulated pointer and checks what is clicked, what
 * is drawn and where things land. Input set through Input::Next takes effect in the frames run
 * afterwards, so a press, a move and a release need frames between them. Positions are in metres,
 * and the canvas lies at z = 2 with its centre at x = 0 and y = 0, so the expected numbers follow
 * from sizes alone. Canvas::AllGraphics gives the drawn objects in order, which the tests compare
 * by name.
 */
#include <fmt/format.h>

#include "platform/engine/input/Input.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/RowLayout.h"
#include "platform/ui/pointer/LaserInputModule.h"
#include "scenes/Widgets.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

/// A canvas of 4 by 2 metres, 2 metres ahead, and a pointer.
class Interface : public EngineTest {
 protected:
  Interface() {
    SceneObject& input = SceneObject::Create("input");
    input.Add<Camera>();
    input.Add<EventSystem>();
    input.Add<LaserInputModule>().pointer = SceneObject::Create("laser").Add<LaserPointer>();
    canvas.transform.SetLocalPosition({0, 0, 2});
    MakeCanvas(canvas, {4, 2});
  }

  // The counter is held by reference, so it must live for as long as the button can be clicked.
  Button& AddCounter(SceneObject& parent, Box box, int& clicks) {
    Button& button = AddTextButton(parent, "button", box).button;
    button.onClick.Subscribe([&clicks] { ++clicks; });
    return button;
  }

  void ClickAt(float x, float y) {
    PointAt({x, y, 2});
    Click();
  }

  // Made before the constructor's body runs, which places it and turns it into a canvas.
  SceneObject& canvas = SceneObject::Create("canvas");
};

TEST_F(Interface, AClickNeedsPressAndReleaseOnAControlThatIsOn) {
  int clicks = 0;
  Button& button = AddCounter(canvas, {.size = {1, 1}}, clicks);
  auto& group = canvas.Add<CanvasGroup>();
  ClickAt(0.4f, 0.4f);
  EXPECT_EQ(clicks, 1);

  // The press begins on the button, which ends at x = 0.5, and the release happens at 0.6, so no
  // click may follow.
  Input::Next().buttons = {ControllerButton::Click};
  RunFrames();
  Input::Next().buttons = {};
  PointAt({0.6f, 0, 2});

  // One switch is off at a time and is put back on afterwards, so each has to stop the click by
  // itself.
  for (bool* on : {&button.interactable, &group.interactable, &group.blocksRaycasts}) {
    *on = false;
    ClickAt(0, 0);
    *on = true;
  }
  // The same holds for the two components without which the canvas cannot be aimed at; the count
  // stays at the one good click from the start.
  for (Component* needed :
       std::initializer_list<Component*>{canvas.Get<Canvas>(), canvas.Get<GraphicRaycaster>()}) {
    needed->SetEnabled(false);
    ClickAt(0, 0);
    needed->SetEnabled(true);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, TheNearerOfTwoInnerCanvasesTakesThePointerAndMasksLimitIt) {
  int nearClicks = 0;
  int farClicks = 0;
  SceneObject& window = AddBox(canvas, "window", {.size = {1, 1}});
  window.Add<Mask>();
  SceneObject& near = AddCounter(window, {.size = {2, 2}}, nearClicks).Owner();
  // Lies a little nearer to the viewer than the other button, which covers the same area.
  near.transform.SetLocalPosition({0, 0, -0.1f});
  near.Add<Canvas>();
  AddCounter(window, {.size = {2, 2}}, farClicks).Owner().Add<Canvas>();

  ClickAt(0, 0);
  // This is still on the buttons, which reach to x = 1, but outside the mask, which ends at 0.5.
  ClickAt(0.8f, 0);
  EXPECT_EQ(nearClicks, 1);
  EXPECT_EQ(farClicks, 0);
}

TEST_F(Interface, AMaskLeavesOutWhatLiesWhollyOutsideItBeforeDrawingOrAiming) {
  SceneObject& window = AddBox(canvas, "window", {.size = {1, 1}});
  Mask& mask = window.Add<Mask>();
  const auto add = [&](SceneObject& parent, float x) -> SceneObject& {
    return AddShape(parent, fmt::format("at {}", x), {{x, 0}, {0.2f, 0.2f}}, kWhite).Owner();
  };
  add(window, 0);
  // Shapes are 0.2 wide and the mask ends at 0.5. This one spans 0.45 to 0.65 and is partly
  // inside, so it stays; the next spans 0.55 to 0.75 and is left out.
  add(window, 0.55f);
  add(window, 0.65f);
  // Breaks the promise that a mask may be given: its child lies inside.
  add(add(window, -1.5f), 1.5f);
  const auto placed = [] {
    std::vector<std::string> names;
    for (const PlacedGraphic& graphic : Canvas::AllGraphics()) {
      names.push_back(graphic.graphic->Owner().name);
    }
    return names;
  };
  RunFrames();
  EXPECT_THAT(placed(), ElementsAre("at 0", "at 0.55", "at 1.5"));

  // With the promise given, a child is dropped together with its parent: "at 1.5" lies at -1.5 +
  // 1.5 = 0, inside the mask, but its parent is outside. No frame runs before the next look, so
  // the change must show at once.
  mask.skipsWholeChildren = true;
  EXPECT_THAT(placed(), ElementsAre("at 0", "at 0.55"));
  mask.SetEnabled(false);
  EXPECT_THAT(placed(), ElementsAre("at 0", "at 0.55", "at 0.65", "at -1.5", "at 1.5"));
}

// Canvases pass over objects that hold nothing drawn, so what comes and goes below them must be
// noticed wherever it happens.
TEST_F(Interface, ACanvasFollowsGraphicsAsTheyMoveBetweenEmptyObjects) {
  std::vector<SceneObject*> slots;
  for (int i = 0; i < 3; ++i) slots.push_back(&AddBox(canvas, fmt::format("slot {}", i), {}));
  SceneObject& pool = SceneObject::Create("pool");
  SceneObject& tile = AddShape(pool, "tile", {.size = {0.2f, 0.2f}}, kWhite).Owner();
  AddShape(tile, "badge", {.size = {0.1f, 0.1f}}, kWhite);
  const auto placed = [] {
    std::vector<std::string> names;
    for (const PlacedGraphic& graphic : Canvas::AllGraphics()) {
      names.push_back(graphic.graphic->Owner().name);
    }
    return names;
  };
  // The pool is not below any canvas, so its tile is not drawn yet.
  EXPECT_THAT(placed(), ElementsAre());

  tile.SetParent(slots[2], Keep::LocalPlacement);
  AddShape(AddBox(*slots[1], "frame", {}), "label", {.size = {0.1f, 0.1f}}, kWhite);
  // The order follows the slots and not the time of adding: the label is in slot 1, the tile with
  // its badge in slot 2.
  EXPECT_THAT(placed(), ElementsAre("label", "tile", "badge"));

  slots[2]->SetSiblingIndex(0);
  // Removes only the graphic and leaves its object in place. A frame is run before the result is
  // read, while DestroyNow further down is expected to work without one.
  tile.FindChild("badge")->Require<Graphic>().Destroy();
  RunFrames();
  EXPECT_THAT(placed(), ElementsAre("tile", "label"));

  tile.SetParent(&pool, Keep::LocalPlacement);
  slots[1]->FindChild("frame")->DestroyNow();
  EXPECT_THAT(placed(), ElementsAre());
}

TEST_F(Interface, AToggleOnAColliderFlipsByClickAndBySelectKey) {
  SceneObject& box = SceneObject::Create("box");
  box.transform.SetLocalPosition({1, 0, 2});
  box.Add<BoxCollider>().size = Vector3(0.2f);
  const auto& toggle = box.Add<Toggle>();

  // The box spans 0.9 to 1.1, so this click misses. If it counted, the two clicks would cancel out
  // and leave the toggle off.
  ClickAt(1.3f, 0);
  ClickAt(1, 0);
  EXPECT_TRUE(toggle.IsOn());
  Input::Next().keys = {Key::Space};
  RunFrames(3);
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(Interface, ARowClosesTheGapOfAHiddenChild) {
  canvas.Add<RowLayout>().spacing = 0.5f;
  SceneObject& first = AddBox(canvas, "first", {.size = {1, 1}});
  SceneObject& second = AddBox(canvas, "second", {.size = {2, 1}});
  RunFrames();
  // The row is 1 + 0.5 + 2 = 3.5 wide and centred, so it starts at -1.75. That puts the first
  // centre at -1.25 and the second at -1.75 + 1 + 0.5 + 1 = 0.75.
  EXPECT_FLOAT_EQ(first.transform.Position().x, -1.25f);
  EXPECT_FLOAT_EQ(second.transform.Position().x, 0.75f);

  first.SetActive(false);
  RunFrames();
  // The hidden child takes its spacing with it; if only its width went, the second would not be
  // centred at 0.
  EXPECT_FLOAT_EQ(second.transform.Position().x, 0);
}

TEST_F(Interface, AGridScrollsToItsEndAndSpringsBackFromBeyondIt) {
  SceneObject& content = AddBox(canvas, "content", {});
  auto& grid = content.Add<GridLayout>();
  grid.lineLength = 2;
  grid.fitToContent = true;
  // The cells must accept the pointer, since the drag below starts on one of them.
  for (int i = 0; i < 19; ++i) AddShape(content, "cell", {}, kWhite).raycastTarget = true;
  auto& view = canvas.Add<ScrollView>();
  view.viewport = RectTransform::Of(canvas);
  view.content = RectTransform::Of(content);
  view.vertical = false;
  const Transform& last = content.Children().back()->transform;
  RunFrames();

  view.SetNormalizedPosition({1, 0});
  // With two cells to a column, 19 cells fill ten columns, the last with a single cell at the top.
  // Scrolled to the end, that column touches the canvas edge at x = 2, so its middle is at 1.5.
  EXPECT_EQ(last.Position(), Vector3(1.5f, 0.5f, 2));

  PointAt({1, 0.5f, 2});
  Input::Next().buttons = {ControllerButton::Click};
  RunFrames();
  PointAt({0, 0.5f, 2});
  // The content is already at its end, yet it follows the pointer's full metre, from 1.5 to 0.5.
  // Only the release lets it spring back.
  EXPECT_NEAR(last.Position().x, 0.5f, 0.001);
  Input::Next().buttons = {};
  RunSeconds(1);
  EXPECT_NEAR(last.Position().x, 1.5f, 0.001);
}

}  // namespace
}  // namespace tolm
