/*
 * Checks the small helpers of the shell: interface texts and the labels that show them, the object
 * with two switches, easing and tweens, the logger, and the headset's start and mounting. The text
 * tests write their own language table and start a fresh LanguageManager on it, which labels then
 * wait for or miss. Since much of this state is static, the order of set-up, first frame and
 * subscription matters in many tests. The headset's start runs once for each listed device model.
 */
#include "home/world/Water.h"
#include "platform/engine/input/Headset.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/text/Text.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/headset/CameraRenderModeBase.h"
#include "shell/helpers/Global.h"
#include "shell/helpers/LogUtil.h"
#include "shell/helpers/MultiStateHandler.h"
#include "shell/helpers/Tween.h"
#include "shell/legacy/MessagingUI.h"
#include "shell/text/LanguageManager.h"
#include "shell/text/LocalizedText.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

class HelpersTest : public EngineTest {
 protected:
  /// Starts localisation afresh on a table of the test's own.
  void LoadTable(std::string_view json, std::string language = "fr") {
    // The previous manager goes at once, before paths, language and file change. The new one is
    // added only when all three are in place, because it sets about reading the table by itself.
    if (LanguageManager::instance) LanguageManager::instance->Owner().DestroyNow();
    Paths::Use({.data = folder / "data", .cache = folder / "cache", .assets = folder / "assets"});
    Application::Begin({.language = std::move(language)});
    ReplaceFile(folder / "assets" / "languages.json", json);
    SceneObject::Create("texts").Add<LanguageManager>();
    // A failed assertion leaves only this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(RunUntil(LanguageManager::IsReady));
  }
};

TEST_F(HelpersTest, TheShippedTableHasEveryTextInSixLanguages) {
  // The paths are left as the engine set them, so this reads the shipped table and not one written
  // by a test.
  SceneObject::Create("texts").Add<LanguageManager>();
  ASSERT_TRUE(RunUntil(LanguageManager::IsReady));
  for (const auto& [key, row] : LanguageManager::lang_dict.value()) {
    for (const auto& text : {row.DEFAULT, row.FR, row.IT, row.DE, row.SP, row.CH}) {
      // A column that is missing and one that is empty fail alike, and the key is printed to find
      // the row.
      EXPECT_NE(text.value_or(""), "") << key;
    }
  }
}

TEST_F(HelpersTest, MissingTranslationsFallBackToTheDefault) {
  // Chinese has a text only for A, so B and C give their defaults: "啊bc". The RU column is not
  // used, and the rows have no Spanish one. In French the empty B falls back to "b", while C,
  // whose FR is null, gives nothing: "àb".
  const char* table = R"({"A": {"DEFAULT": "a", "FR": "à", "CH": "啊", "RU": "а"},
                          "B": {"DEFAULT": "b", "FR": ""}, "C": {"DEFAULT": "c", "FR": null}})";
  for (const auto& [language, expected] :
       {std::pair("zh_TW", "啊bc"), {"ru", "abc"}, {"es", "abc"}, {"fr", "àb"}}) {
    LoadTable(table, language);
    std::string all;
    for (const char* key : {"A", "B", "C", "a", ""}) all += LanguageManager::GetString(key);
    EXPECT_EQ(all, expected) << language;
  }
  // Neither "a" nor the empty key is in the table and both give no text, yet each of the four
  // languages logs one notice, not two.
  EXPECT_EQ(log.Count("does not exist!"), 4);
}

TEST_F(HelpersTest, ABrokenTableLeavesNobodyWaiting) {
  // An empty file, one that is cut off, a list in place of an object and a number in place of a
  // text. LoadTable itself asserts that the manager still becomes ready for each.
  for (const char* table : {"", "{\"A\": ", "[1]", R"({"A": {"FR": 7}})"}) {
    LoadTable(table);
    EXPECT_EQ(LanguageManager::lang, LanguageManager::Language::FR);
    EXPECT_EQ(LanguageManager::GetString("A"), "");
  }
  EXPECT_EQ(log.Count("no interface texts"), 4);

  // The lone byte E0 is not valid UTF-8. It turns into the replacement character, and the rest of
  // the table is read as usual.
  LoadTable("{\"A\": {\"FR\": \"\xe0\"}, \"B\": {\"FR\": \"b\"}}");
  EXPECT_EQ(LanguageManager::GetString("A") + LanguageManager::GetString("B"), "\uFFFDb");
}

TEST_F(HelpersTest, OnlyTheLabelsThatWaitForTheTableGetItsTexts) {
  // LoadTable would wait until the table is read, but these labels have to exist before that, so
  // its steps are repeated without the wait.
  Paths::Use({.data = folder / "data", .cache = folder / "cache", .assets = folder / "assets"});
  ReplaceFile(folder / "assets" / "languages.json", R"({"A": {"DEFAULT": "a"}})");
  SceneObject::Create("texts").Add<LanguageManager>();
  // Each text sits in a child object, so that a LanguageTextManager can be put on the parent and
  // look for it below.
  const auto label = [](const char* text) -> Text& {
    Text& label = SceneObject::Create("label").AddChild("text").Add<Text>();
    label.SetText(text);
    return label;
  };
  Text& waits = label("");
  waits.Owner().Add<LocalizedText>("A");
  // Without a key there is nothing to look up, so the label keeps the text it was given.
  Text& keyless = label("kept");
  keyless.Owner().Add<LocalizedText>();
  Text& early = label("early");
  early.Owner().Parent()->Add<LanguageTextManager>("A");

  ASSERT_TRUE(RunUntil(LanguageManager::IsReady));
  RunFrames();
  EXPECT_EQ(waits.GetText(), "a");
  EXPECT_EQ(keyless.GetText(), "kept");
  EXPECT_EQ(early.GetText(), "") << "it looked before the table was read";
}

TEST_F(HelpersTest, LabelsTakeTheirTextsOnceTheTableIsThereUnlessTheyCannotWait) {
  Text& waiting = Build([](SceneObject& object) {
                    object.Add<Text>().SetText("placeholder");
                    object.Add<LocalizedText>("PLAY");
                  }).Require<Text>();
  Text& hasty = *Build([](SceneObject& object) {
                   object.AddChild("label").Add<Text>().SetText("placeholder");
                   object.Add<LanguageTextManager>("PLAY");
                 }).GetInChildren<Text>();
  // A message shows on both of its labels, and its key is the name of its kind.
  const auto& message = Build([](SceneObject& object) {
                          auto& part = object.Add<MessagingUIText>();
                          part.MessageKey = LanguageManager::Key::LOST_CONNECTION;
                          part.text2D = object.AddChild("flat").Add<Text>();
                          part.text3D = object.AddChild("deep").Add<Text>();
                        }).Require<MessagingUIText>();
  // No manager exists during these frames. The waiting label keeps its placeholder, while the
  // hasty one has already asked and been left empty.
  RunFrames(3);
  EXPECT_EQ(waiting.GetText(), "placeholder");
  EXPECT_EQ(hasty.GetText(), "");
  // The language is French by default. The message's row has no DEFAULT, so "Perdu" can come only
  // from its FR column.
  LoadTable(R"({"PLAY": {"DEFAULT": "Play", "FR": "Lire"}, "LOST_CONNECTION": {"FR": "Perdu"}})");
  RunFrames();
  EXPECT_EQ(waiting.GetText(), "Lire");
  EXPECT_EQ(message.text2D->GetText(), "Perdu");
  EXPECT_EQ(message.text3D->GetText(), "Perdu");
}

TEST_F(HelpersTest, TwoSwitchesKeepAnObjectActiveOnlyWhileBothAreOn) {
  auto& handler = Build([](SceneObject& object) {
                    // Switched off before the first frame, so the handler's own start has to
                    // evaluate both switches and deactivate the object.
                    object.Add<MultiStateHandler>().enableState2 = false;
                  }).Require<MultiStateHandler>();
  RunFrames();
  EXPECT_FALSE(handler.Owner().ActiveSelf());
  handler.OnEvent2Enable(true);
  EXPECT_TRUE(handler.Owner().ActiveSelf());
  handler.OnEvent1Enable(false);
  EXPECT_FALSE(handler.Owner().ActiveSelf());

  // A handler that the scene binds takes the result in place of the object; later ones do not.
  std::vector<bool> bound;
  // A plain subscriber changes nothing about who decides: the object still follows the switches.
  handler.SetActiveEvent.Subscribe(this, [](bool) {});
  handler.OnEvent1Enable(true);
  EXPECT_TRUE(handler.Owner().ActiveSelf());
  handler.SetActiveEvent.Bind(this, [&](bool active) { bound.push_back(active); });
  handler.OnEvent2Enable(false);
  // Evaluate reports again although no switch has moved, hence two equal entries, and the object
  // stays active because the bound handler now decides.
  handler.Evaluate();
  EXPECT_THAT(bound, ElementsAre(false, false));
  EXPECT_TRUE(handler.Owner().ActiveSelf());
}

// The values fit 6x^5 - 15x^4 + 10x^3. At 2 that is 192 - 240 + 80 = 32, and at 0.01 it is just
// under 0.00001, where a straight line would already be at 0.01.
TEST_F(HelpersTest, TheSmootherStepStartsAndEndsFlat) {
  EXPECT_EQ(Global::smootherStep(0), 0);
  EXPECT_EQ(Global::smootherStep(0.5f), 0.5f);
  EXPECT_EQ(Global::smootherStep(1), 1);
  EXPECT_NEAR(Global::smootherStep(0.01f), 0, 1e-5f);
  EXPECT_EQ(Global::smootherStep(2), 32) << "it is not clamped";
}

TEST_F(HelpersTest, ATweenEasesToItsExactEndAndSilencesARunThatOverlaps) {
  std::vector<float> values;
  std::vector<bool> endings;
  Tween<float> tween([&](float value) { values.push_back(value); },
                     [&](bool cancelled) { endings.push_back(cancelled); }, 0.5f, 0.2f);
  auto& runner = SceneObject::Create("runner").Add<Component>();
  RunFrames();

  runner.Start(tween.tween(1, 0));
  RunSeconds(0.15);
  // The run waits for its delay of 0.2 seconds, so after 0.15 not even the first value has been
  // delivered.
  EXPECT_TRUE(values.empty());
  RunSeconds(1);
  EXPECT_EQ(values.front(), 1);
  // Half a second makes about thirty steps. Step 3 is a tenth of the way, where the easing has
  // moved only 0.0086, so the value is about 0.991 and not 0.9. Step 15 is the middle.
  EXPECT_GT(values[3], 0.99f);
  EXPECT_NEAR(values[15], 0.5f, 0.01f);
  EXPECT_EQ(values.back(), 0);

  runner.Start(tween.tween(0, 1, 0.1f));
  // Started while the run before it is still going. The last value is 1 and not 6, and the two
  // runs together report one ending.
  runner.Start(tween.tween(5, 6));
  RunSeconds(1);
  EXPECT_EQ(values.back(), 1);

  runner.Start(tween.tween(7, 8));
  // Cancelled before a frame has run, the tween still delivers its first value, 7, and reports its
  // ending as cancelled.
  tween.Cancel();
  RunSeconds(1);
  EXPECT_EQ(values.back(), 7);
  EXPECT_THAT(endings, ElementsAre(false, false, true));
}

TEST_F(HelpersTest, TheLoggerJoinsItsPartsAfterItsTag) {
  const LogUtil logger("Configuration");
  logger.d({"a", "b"});
  // Without parts the line still has its tag and separator.
  logger.w();
  logger.e(std::runtime_error("boom"));
  LogUtil::logE("static", std::invalid_argument("bad"));
  // The switch is static and silences logger objects and static calls alike. It is turned on again
  // so that later logging is not lost.
  LogUtil::logEnabled = false;
  logger.e({"hidden"});
  LogUtil::log("hidden");
  LogUtil::logEnabled = true;

  std::vector<std::string> written;
  // The log may hold lines from elsewhere, so only those with the two tags are compared. An
  // exception's entry contains a line break, which the patterns allow for.
  for (const std::string& line : log.Lines()) {
    if (line.starts_with("Configuration") || line.starts_with("LogUtil")) written.push_back(line);
  }
  EXPECT_THAT(written,
              ElementsAre("Configuration : a : b", "Configuration : ",
                          testing::MatchesRegex("Configuration : \n.*runtime_error: boom"),
                          testing::MatchesRegex("LogUtil : static\n.*invalid_argument: bad")));
}

TEST_F(HelpersTest, BothSwitchesDecideWhetherTheObjectIsActive) {
  auto& alone = SceneObject::Create("alone").Add<MultiStateHandler>();
  auto& bound = SceneObject::Create("bound").Add<MultiStateHandler>();
  std::vector<bool> told;
  // Bound before the first frame, so the list starts with the handler's own first evaluation,
  // true. The three calls below add false, false and true.
  bound.SetActiveEvent.Bind(&bound, [&](bool active) { told.push_back(active); });
  RunFrames();

  alone.OnEvent1Enable(false);
  // Turning on the second switch does not make up for the first, which is still off.
  alone.OnEvent2Enable(true);
  EXPECT_FALSE(alone.Owner().ActiveSelf());
  alone.OnEvent1Enable(true);
  EXPECT_TRUE(alone.Owner().ActiveSelf());

  bound.OnEvent1Enable(false);
  EXPECT_TRUE(bound.Owner().ActiveSelf()) << "the scene's handler decides";
  bound.OnEvent2Enable(true);
  bound.OnEvent1Enable(true);
  EXPECT_THAT(told, ElementsAre(true, false, false, true));
}

TEST_F(HelpersTest, TheHeadsetTellsOfChangesAndRecentresAtALimitedRate) {
  std::vector<bool> mounts;
  int recentres = 0;
  CameraRenderModeBase::HMDMountedEvent.Subscribe([&](bool now) { mounts.push_back(now); });
  CameraRenderModeBase::HMDRecenterEvent.Subscribe([&] { ++recentres; });
  RunFrames();
  // The repeated true is not told again. The headset is put on twice with no time between, yet
  // only one recentring is counted.
  for (const bool mounted : {true, true, false, true}) CameraRenderModeBase::SetMounted(mounted);
  EXPECT_THAT(mounts, ElementsAre(true, false, true));
  EXPECT_EQ(recentres, 1);
  // After 0.15 seconds the limit has passed, and a direct request goes through.
  RunSeconds(0.15);
  CameraRenderModeBase::Recenter();
  EXPECT_EQ(recentres, 2);
}

// A device model and the eye texture scale that the rig should choose for it.
struct Device {
  const char* model;
  float eyeTextureScale;
};

class HeadsetStartTest : public EngineTest, public testing::WithParamInterface<Device> {
 protected:
  // The model is handed to the engine as it is constructed, so it is known before a rig exists.
  HeadsetStartTest() : EngineTest({.deviceModel = GetParam().model}) {}
};

TEST_P(HeadsetStartTest, IsReadyAtTheEndOfTheRigsFirstFrame) {
  std::vector<bool> readiness;
  // Subscribed before the rig is built, since readiness is told during its first frame.
  CameraRenderModeBase::readyAction.Subscribe([&](bool ready) { readiness.push_back(ready); });
  Build([](SceneObject& object) { object.Add<CameraRenderMode>(); });
  RunFrames();
  EXPECT_THAT(readiness, ElementsAre(true));
  EXPECT_TRUE(CameraRenderModeBase::Connected());
  EXPECT_TRUE(Headset::renderingEnabled);
  EXPECT_TRUE(Headset::sustainedPerformance);
  EXPECT_FLOAT_EQ(Headset::eyeTextureScale, GetParam().eyeTextureScale);
  EXPECT_TRUE(Water::PerformanceLow);

  // A second rig gives way to the first and does not announce readiness again.
  Build([](SceneObject& object) { object.Add<CameraRenderMode>(); });
  RunFrames(2);
  EXPECT_EQ(Scenes::FindAll<CameraRenderMode>().size(), 1U);
  EXPECT_THAT(readiness, ElementsAre(true));
}

// The second model's name begins with the whole of the first, so matching by prefix would give it
// 0.7 and not 0.9. Only index 0 has its own test name. A third device would need another, because
// googletest wants the names to be unique.
INSTANTIATE_TEST_SUITE_P(, HeadsetStartTest,
                         testing::Values(Device{"Google Pixel XL", 0.7f},
                                         Device{"Google Pixel XL 2", 0.9f}),
                         [](const auto& info) { return info.index ? "Other" : "PixelXL"; });

}  // namespace
}  // namespace tolm
