/*
 * Checks focus movement, button looks, colour parsing and polled input, mostly by running the
 * engine for some frames and reading the state that results. A Cell records what a TabbedLayout
 * tells it, and Picture turns a row of cells into a short string. The button tests read the
 * colours, positions and points of the rendered parts. The input tests replace the stick readers
 * and collect the events that InputWrapper raises.
 */
#include <cmath>

#include "player/legacy/focus/ButtonStylesheet.h"
#include "player/legacy/focus/UIConfig.h"
#include "scenes/legacy/OlderPausePanel.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

struct Cell : IFocusable {
  bool focused = false;
  bool shown = false;
  // Stays -1 until the layout first creates or destroys the tab.
  float delay = -1;

  void CreateTab(float after) override { shown = true, delay = after; }
  void DestroyTab(float after) override { shown = false, delay = after; }
  void Focus() override { focused = true; }
  void Blur() override { focused = false; }
};

class FocusWidgets : public EngineTest {
 protected:
  /// One cell in each of the first rows of column 0.
  void Fill(TabbedLayout& layout, int rows) {
    // Cells and tabs are filled together, so the same index in both means the same row.
    for (int row = 0; row < rows; ++row) {
      cells.push_back(&SceneObject::Create("cell").Add<Cell>());
      tabs.push_back(&layout.AddFocusable(*cells.back(), row, 0));
    }
  }

  /// '*' for a focused cell, 'o' for another that is shown.
  std::string Picture() const {
    std::string picture;
    // Focus outranks being shown: a focused cell appears as '*' even if it was never created.
    for (const Cell* cell : cells) picture += cell->focused ? '*' : cell->shown ? 'o' : '.';
    return picture;
  }

  CircleButton& MakeButton(std::string label, TexturePtr icon = nullptr) {
    Ref<CircleButton> button;
    Build([&](SceneObject& object) {
      button = AddCircleButton(object, "button", {}, 0.2f);
      button->label = label;
      button->icon = std::move(icon);
      // Comes after the label and icon, so the button is switched on with both already set.
      button->Toggle(true);
    });
    return *button;
  }

  std::vector<Cell*> cells;
  std::vector<Tab*> tabs;
};

TEST_F(FocusWidgets, TheCursorStopsAtGapsAndInactiveTabsAndWrapsWhenTold) {
  TabbedLayout layout(3, 0, 0, 0);
  Fill(layout, 3);
  EXPECT_FALSE(layout.Move(-1, 0));
  // A refused first move focuses nothing, not even the tab at the starting place.
  EXPECT_EQ(layout.Focused(), nullptr);
  EXPECT_TRUE(layout.Move(1, 0));
  tabs[2]->SetIsActive(false);
  // All three must be refused: column 1 has no tab, a zero move goes nowhere, and row 2 is
  // inactive.
  EXPECT_FALSE(layout.Move(0, 1) || layout.Move(0, 0) || layout.Move(1, 0));
  EXPECT_EQ(Picture(), ".*.");

  tabs[2]->SetIsActive(true);
  layout.SetWrap(true, true);
  // Goes from row 1 to row 0, and from there round to row 2.
  EXPECT_TRUE(layout.Move(-1, 0) && layout.Move(-1, 0));
  EXPECT_EQ(Picture(), "..*");
}

TEST_F(FocusWidgets, MovingPastTheBoundsScrollsTheTabs) {
  TabbedLayout layout(2, 1, 0, 0);
  Fill(layout, 4);
  layout.Start();
  layout.Move(1, 0);
  EXPECT_EQ(Picture(), "o*..");

  layout.Move(1, 0);
  // Two rows fit, so moving to row 2 drops row 0 and brings row 2 in.
  EXPECT_EQ(Picture(), ".o*.");
  EXPECT_EQ(layout.Focused(), cells[2]);
  EXPECT_FLOAT_EQ(cells[3]->delay, 0.02f);
  RunSeconds(0.27);
  // About halfway from row 3 to row 2, after a delay of 0.02 seconds.
  EXPECT_NEAR(tabs[3]->AnimRow(), 2.5, 0.15);
  RunSeconds(0.3);
  EXPECT_EQ(tabs[3]->AnimRow(), 2);
  // The name keeps the tab's own row although it is now displayed at row 2.
  EXPECT_EQ(tabs[3]->name, "[3-3]x[0-0]");
}

TEST_F(FocusWidgets, ACursorThatStartsOutOfBoundsDoesNotScrollForEver) {
  {
    TabbedLayout layout(1, 1, 1, 0);
    Fill(layout, 3);
    // The move has to come back with a refusal; scrolling on until the cursor fits would never
    // end.
    EXPECT_FALSE(layout.Move(1, 0));
  }
  RunSeconds(1);  // The tweens outlive their tabs.
}

TEST_F(FocusWidgets, AButtonSwapsItsColoursAndLeansForwardWithTheFocus) {
  CircleButton& button = MakeButton("play%früh");
  const auto& ring = *button.Owner().GetInChildren<LineRenderer>();
  const auto& label = *button.Owner().GetInChildren<Text>();
  const Color accent = Color(0x36, 0xb8, 0xb7, 0xff) / 255.0f;
  RunFrames();
  // '%' becomes a line break, and the upper case also covers letters outside ASCII.
  EXPECT_EQ(button._label(), "PLAY\nFRÜH");
  EXPECT_EQ(ring.GetTransform().LocalPosition().z, 0);
  // The first and last points meet, so the ring is closed.
  EXPECT_LT(glm::distance(ring.points.front(), ring.points.back()), 0.001f);

  const auto colors = [&] {
    return std::vector{ring.material->GetColor("_Color"), label.color, button.circle_white->color,
                       button.circle_fill->color};
  };
  button.Focus();
  RunSeconds(2);
  // The fill takes the opposite colour to the other three parts, which keeps the label readable
  // against it.
  EXPECT_THAT(colors(), ElementsAre(accent, accent, accent, kWhite));
  EXPECT_NEAR(ring.GetTransform().LocalPosition().z, -0.05, 1e-4);
  EXPECT_NEAR(label.GetTransform().LocalPosition().z, -0.025, 1e-4);
  button.Blur();
  // No frame runs after Blur, so the colours have to change back at once.
  EXPECT_THAT(colors(), ElementsAre(kWhite, kWhite, kWhite, accent));

  button._label("go%on");
  EXPECT_EQ(button._label(), "GO\nON");
}

TEST_F(FocusWidgets, AButtonGivenALabelAndAnIconHidesBothAndTintsTheIcon) {
  CircleButton& button = MakeButton("play", Texture::Icon("play"));
  // The label is expected to be hidden, so the search has to include inactive objects.
  const auto& label = *button.Owner().GetInChildren<Text>(Inactive::Include);
  const auto& icon = *button.Owner().FindChild("icon")->Get<MeshRenderer>();
  EXPECT_FALSE(label.Owner().ActiveSelf());
  EXPECT_FALSE(icon.Owner().ActiveSelf());

  button.Focus();
  EXPECT_EQ(icon.material->GetColor("_Tint"), ColorUtil::HexToColor("#36b8b7"));
  EXPECT_EQ(label.color, kWhite);
}

TEST_F(FocusWidgets, TheDownloadArcGrowsIsEatenAndStartsAgain) {
  CircleButton& button = MakeButton("wait");
  Build([&](SceneObject& object) { object.Add<ButtonStylesheet>().downloading = button; });
  const auto& points = button.Owner().GetInChildren<LineRenderer>()->points;
  // Turns a point into its share of a full circle, from 0 up to 1. atan2 gives negative angles for
  // the lower half, and fract wraps them: straight down is -0.25 and becomes 0.75.
  const auto turn = [](Vector2 p) {
    return glm::fract(std::atan2(p.y, p.x) / glm::radians(360.f));
  };

  // The checks fit a cycle of five seconds: the end advances a quarter turn a second for four
  // seconds, then the start catches up within one. At 2 seconds the end is at 0.5, at 4.5 the
  // start is at 0.5, and at 6 a new arc has reached 0.25.
  RunSeconds(2);
  EXPECT_NEAR(turn(points.back()), 0.5, 0.05);
  RunSeconds(2.5);
  EXPECT_NEAR(turn(points.front()), 0.5, 0.08);
  RunSeconds(1.5);
  EXPECT_EQ(turn(points.front()), 0);
  EXPECT_NEAR(turn(points.back()), 0.25, 0.05);
}

TEST(HexColours, ReadsPrefixesAndAlphaAndRefusesTheRest) {
  EXPECT_EQ(ColorUtil::HexToColor("0xffffff80"), Color(1, 1, 1, 128 / 255.0f));
  EXPECT_EQ(ColorUtil::HexToColor("00ff00"), Color(0, 1, 0, 1));
  // Three digits are too few, and "#12345g" has the right length but a last character that is not
  // hexadecimal.
  for (const char* bad : {"", "#fff", "#12345g"}) {
    EXPECT_THROW(ColorUtil::HexToColor(bad), std::invalid_argument) << bad;
  }
}

class PolledInput : public EngineTest {
 protected:
  PolledInput() {
    InputWrapper::readHorizontal = [] { return stick.x; };
    InputWrapper::readVertical = [] { return stick.y; };
    SceneObject::Create("input").Add<InputWrapper>();
  }

  // Static, because the reader lambdas above capture nothing.
  static inline Vector2 stick;
};

TEST_F(PolledInput, AnAxisFiresOnceUntilItIsBackAtRest) {
  std::string heard;
  InputWrapper::CursorEvent.Subscribe([&](std::string_view direction) { heard += direction; });
  // 0.2 is too small to fire, and 0.1 is not yet rest. So after "right" the horizontal axis stays
  // spent, and the move to (-1, 1) gives "up" without "left". After a true zero both axes fire
  // again.
  const std::pair<Vector2, std::string> steps[] = {
      {{0.2f, 0}, ""}, {{0.5f, 0}, "right"}, {{0.1f, 0}, ""},
      {{-1, 1}, "up"}, {{0, 0}, ""},         {{-1, -1}, "leftdown"},
  };
  for (const auto& [position, expected] : steps) {
    stick = position;
    // The second frame would show a repeat, such as "rightright".
    RunFrames(2);
    EXPECT_EQ(std::exchange(heard, ""), expected);
  }
}

TEST_F(PolledInput, OnlyTheLetterKeysActWhileInputIsBlocked) {
  using Action = InputWrapperActions;
  std::vector<Action> heard;
  InputWrapper::ActionEvent.Subscribe([&](Action action) { heard.push_back(action); });
  Input::Next().keys = {Key::Space};
  Input::Next().buttons = {ControllerButton::App};
  RunFrames(2);
  // Over two frames with the inputs held, select comes once and back twice.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Action::select, Action::back, Action::back));

  TolmInput::SetErrorMode(true);
  Input::Next().keys = {Key::Escape, Key::H, Key::K, Key::L};
  RunFrames(2);
  // Escape gives nothing while input is blocked; the three letters still act.
  EXPECT_THAT(heard, ElementsAre(Action::select, Action::scrollLeft, Action::scrollRight));
}

}  // namespace
}  // namespace tolm
