/*
 * Drives a VRKeyboard built in code by raising the press events of its keys, and checks the typed
 * text, the key labels and the number of update and close events. The fixture builds the board and
 * subscribes its counters, and each test then opens the board, types by key name and reads the
 * display.
 */
#include "home/search/VRKeyboard.h"
#include "platform/engine/core/Strings.h"
#include "platform/ui/pointer/Raycast.h"
#include "shell/widgets/ButtonMiddleman.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

class KeyboardTest : public EngineTest {
 protected:
  KeyboardTest() {
    Build([&](SceneObject& object) {
      auto& board = object.Add<VRKeyboard>();
      board.canvas = object.AddChild("keys");
      board.displayText = object.AddChild("typed").Add<Text>();
      board.spacing = {36, 28};
      board.buttonPrototype = [](SceneObject& key) {
        key.Add<RectTransform>();
        key.AddChild("label").Add<Text>();
        key.Add<BoxCollider>();
        key.Add<ButtonMiddleman>();
      };
      keyboard = board;
    });
    // The board needs frames to make its keys, which Key then finds by name under the canvas.
    RunFrames();
    VRKeyboard::OnInputUpdated.Subscribe([this](const std::string&) { ++updates; });
    VRKeyboard::OnKeyboardClose.Subscribe([this] { ++closes; });
  }

  SceneObject* Key(std::string_view name) const { return keyboard->canvas->FindChild(name); }
  std::string Label(std::string_view name) const {
    return Key(name)->GetInChildren<Text>()->GetText();
  }

  /// Presses the keys one after another, with a blank between their names.
  std::string Type(std::string_view names) {
    for (const std::string& name : Split(names, ' ')) {
      Key(name)->Require<ButtonMiddleman>().onKeyPressed.Raise();
    }
    return keyboard->displayText->GetText();
  }

  Ref<VRKeyboard> keyboard;
  int updates = 0;
  int closes = 0;
};

TEST_F(KeyboardTest, TypesWithinItsLimitAndShiftsOneKeyAtATime) {
  struct Case {
    std::string opened;
    std::string keys;
    std::string typed;
    int updates;
  };
  const std::string fourteen(14, 'q');
  // A leading Space is dropped without an update, so the first row counts three for four presses.
  // SHIFT counts as an update below the limit, and Backspace uses up a pending shift. An emoji of
  // four bytes goes in one Backspace.
  const Case cases[] = {
      {"", "Space a Space b", "a b", 3},
      {fourteen, "q Space", fourteen, 0},
      {"", "SHIFT q w", "Qw", 3},
      {"", "SHIFT SHIFT q", "q", 3},
      {"", "Backspace", "", 0},
      {"ab", "SHIFT Backspace q", "aq", 3},
      {"a\U0001F600", "Backspace", "a", 1},
      {"9", "1 0", "910", 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    keyboard->Open(test.opened);
    // Reset after Open, so that just the key presses are counted.
    updates = 0;
    EXPECT_EQ(Type(test.keys), test.typed);
    EXPECT_EQ(updates, test.updates);
    keyboard->Close();
  }
}

TEST_F(KeyboardTest, ShiftAtTheLimitOnlyRelabelsAndEscClosesEmptyAndUnshifted) {
  EXPECT_EQ(Key("Enter"), nullptr);
  keyboard->Open(std::string(14, 'a'));
  updates = 0;
  Type("SHIFT");
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(Label("q"), "Q");
  EXPECT_EQ(Label("Space"), "Space");

  Type("Esc");
  EXPECT_FALSE(keyboard->isOpen);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Label("q"), "q");
  keyboard->Open("");
  // The shift left on at Esc must not carry over, or this would give Q.
  EXPECT_EQ(Type("q"), "q");
}

}  // namespace
}  // namespace tolm
