/*
 * Checks two parts of the detail page without the rest of the app: the row that tells how a
 * download travels, and the looks that one button can take in turn. Both get their words from the
 * static language table, which the shared fixture fills before a test builds its objects.
 */
#include "home/detail/ButtonInfo.h"
#include "home/detail/NetworkLayout.h"
#include "shell/text/LanguageManager.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

class DetailPartsTest : public EngineTest {
 protected:
  DetailPartsTest() {
    // Replaces the whole table, so keys other than these two come out untranslated.
    LanguageManager::lang_dict = LanguageManager::Table{
        {"WIFI_DOWNLOADING", {.DEFAULT = "Over Wi-Fi"}}, {"PLAY", {.DEFAULT = "Play"}}};
  }
};

class NetworkRowTest : public DetailPartsTest {
 protected:
  // Members are initialised after the base class, so the language table is already filled when
  // this row is built.
  NetworkLayout& row = Build([](SceneObject& object) {
                         auto& layout = object.Add<NetworkLayout>();
                         layout.wifiIcon = object.AddChild("wifi");
                         layout.cellularDataIcon = object.AddChild("cellular");
                         layout.divider = object.AddChild("divider");
                         layout.networkText = object.AddChild("text").Add<Text>();
                       }).Require<NetworkLayout>();
};

TEST_F(NetworkRowTest, NamesEachWayAndKeepsItsLookWhileHidden) {
  using enum NetworkLayout::NetworkState;
  // The row fills in its words only from its first frame on, so without this frame the first case
  // would find no text.
  RunFrames(1);
  struct Case {
    NetworkLayout::NetworkState state;
    std::string text;
    bool wifi, cellular, divider;
  };
  // A key without a translation is shown as it is.
  const Case cases[] = {
      {WIFI, "Over Wi-Fi", true, false, true},
      {DATA, "DATA_DOWNLOADING", false, true, true},
      {WAITING_FOR_WIFI, "WAITING_FOR_WIFI", false, false, false},
      {WAITING_FOR_NETWORK, "WAITING_FOR_NETWORK", false, false, false},
  };
  // One row goes through all the cases, so each also checks that the icons of the state before
  // were switched off: DATA must hide the Wi-Fi icon that WIFI showed.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    row.SetState(test.state);
    EXPECT_TRUE(row.Owner().ActiveSelf());
    EXPECT_EQ(row.networkText->GetText(), test.text);
    EXPECT_EQ(row.wifiIcon->ActiveSelf(), test.wifi);
    EXPECT_EQ(row.cellularDataIcon->ActiveSelf(), test.cellular);
    EXPECT_EQ(row.divider->ActiveSelf(), test.divider);
  }

  // Disabling hides the row as a whole and leaves the text of the last case in place.
  row.SetState(DISABLED);
  EXPECT_FALSE(row.Owner().ActiveSelf());
  EXPECT_EQ(row.networkText->GetText(), "WAITING_FOR_NETWORK");
}

// The row of a page that opens on a queued film is hidden until that film's state shows it.
TEST_F(NetworkRowTest, AStateShownBeforeTheFirstFrameGetsItsWordsOnThatFrame) {
  // The row is switched off before it has run a frame, so the second call has to switch it on
  // again and keep the state for that frame.
  row.SetState(NetworkLayout::NetworkState::DISABLED);
  row.SetState(NetworkLayout::NetworkState::WIFI);
  EXPECT_EQ(row.networkText->GetText(), "");
  RunFrames(1);
  EXPECT_EQ(row.networkText->GetText(), "Over Wi-Fi");
  EXPECT_TRUE(row.wifiIcon->ActiveSelf());
}

TEST_F(DetailPartsTest, ALookBringsItsTranslatedTextAndReplacesTheButtonsAction) {
  auto& button = Build([](SceneObject& object) {
                   object.Add<Button>();
                   object.AddChild("label").Add<Text>();
                 }).Require<Button>();
  std::string pressed;
  ButtonInfo play{.text = "PLAY"};
  ButtonInfo remove{.text = "NO_SUCH_TEXT"};
  play.clickEvent.Subscribe([&] { pressed += "play;"; });
  remove.clickEvent.Subscribe([&] { pressed += "delete;"; });
  // Setup() runs before Populate(), which is given only the button and puts the prepared text on
  // it.
  play.Setup();
  remove.Setup();

  play.Populate(button);
  EXPECT_EQ(button.Owner().GetInChildren<Text>()->GetText(), "Play");
  remove.Populate(button);
  EXPECT_EQ(button.Owner().GetInChildren<Text>()->GetText(), "NO_SUCH_TEXT");
  // If the second look added its action instead of replacing the first one's, this would read
  // "play;delete;".
  button.onClick.Raise();
  EXPECT_EQ(pressed, "delete;");
}

}  // namespace
}  // namespace tolm
