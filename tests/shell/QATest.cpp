/*
 * Checks the tools for testers: the QA menu and its fields, the environment switcher, staging mode
 * with its banners, and the frame-rate overlay. The fixtures choose between a QA build and a debug
 * build before the application starts, because this decides which tools appear. Most tests store
 * preferences first, go to the home scene, click by label or object name, and then read back the
 * stored choice, the state or the visible texts.
 */
#include "desktop/content/CatalogueChoice.h"
#include "desktop/telemetry/DesktopConsent.h"
#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/host/BuildConfig.h"
#include "platform/host/Deployment.h"
#include "shell/qa/AndroidStagingManager.h"
#include "shell/qa/EnvironmentManager.h"
#include "shell/qa/EnvironmentSwitcher.h"
#include "shell/qa/FPSCounter.h"
#include "shell/qa/InputHandler.h"
#include "shell/qa/QAMenu.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::Not;

class QATest : public AppTest {
 protected:
  explicit QATest(bool qa = true, bool debug = false) : AppTest({.isDebugBuild = debug}) {
    catalogue.content.AddFilms(2);
    // The build member is initialised before this body runs, so the flag is in place well before a
    // test starts the application.
    build.CONTENT_QA = qa;
  }

  void OpenMenu() {
    ClickText("QA");
    // Gives the panel time to finish its slide, since its position and clicks are not settled
    // before.
    RunSeconds(0.5);
  }

  void Type(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      ClickText(key);
      RunSeconds(0.4);
    }
  }

  // Initialised after the base class, so these replace whatever services the base has provided.
  BuildConfig& build = Provide<BuildConfig, BuildConfig>();
  ContentManager& stored = Provide<ContentManager, CatalogueChoice>(CatalogueSources{});
};

TEST_F(QATest, ApplyingUntouchedKeepsWhatIsStored) {
  stored.setCMSEnvironmentPref(CMSInterface::STAGING);
  stored.setUnlistedAllowedPref(false);
  // The id contains a zero-width space, which applying the menu removes: "ab" is stored.
  stored.setPartnerIdPref("a\u200Bb");
  StartAtHome();
  OpenMenu();
  ClickText("Apply and restart");

  EXPECT_EQ(activity.restarts, 1);
  EXPECT_EQ(stored.getCMSEnvironmentPref(), CMSInterface::STAGING);
  // The fallback passed in is the opposite of the stored value, so a lost preference would show.
  // The -1 below does the same for the overlay's key.
  EXPECT_FALSE(stored.getUnlistedAllowedPref(true));
  EXPECT_EQ(stored.getPartnerIdPref(""), "ab");
  EXPECT_EQ(Preferences().GetInt(FPSCounter::Key, -1), 0);
}

TEST_F(QATest, TheEnvironmentChosenIsStoredOnApply) {
  stored.setCMSEnvironmentPref(CMSInterface::STAGING);
  StartAtHome();
  OpenMenu();
  ClickText("Development");
  // A second click on the active choice neither deselects it nor logs it again.
  ClickText("Development");
  ClickText("Apply and restart");

  EXPECT_EQ(stored.getCMSEnvironmentPref(), CMSInterface::DEVELOPMENT);
  EXPECT_EQ(log.Count("QAMenu : Active Environment == DEV"), 1);
}

TEST_F(QATest, PartnerAndWatermarkNeedUnlistedFilms) {
  StartAtHome();
  OpenMenu();
  // Unlisted films are allowed at first, so this click turns them off. The field then ignores a
  // click at its centre, and the second click on the switch brings it back.
  ClickText("Unlisted films");
  PointAt(RectTransform::Of(*Scenes::FindObject("partner")).WorldCenter());
  Click();
  EXPECT_EQ(CurrentState(), State::QA_MENU);

  ClickText("Unlisted films");
  ClickObject("partner");
  EXPECT_EQ(CurrentState(), State::KEYBOARD);
}

TEST_F(QATest, OnlyTheLastFieldClickedTakesTheText) {
  StartAtHome();
  OpenMenu();
  ClickObject("partner");
  // The keyboard is already open for the partner field. This click redirects it, so "w" arrives in
  // the watermark alone and the partner keeps its placeholder.
  ClickObject("watermark");
  Type({"w", "Enter"});

  EXPECT_EQ(CurrentState(), State::QA_MENU);
  EXPECT_EQ(Scenes::FindObject("watermark")->Require<InputHandler>().Text(), "w");
  EXPECT_THAT(Texts(), Contains("Partner id"));
  EXPECT_THAT(Texts(), Not(Contains("Watermark id")));
}

TEST_F(QATest, ClosingBringsTheGridBackEvenOverTheKeyboard) {
  StartAtHome();
  OpenMenu();
  EXPECT_FALSE(CanvasBasedGrid::Instance->Owner().ActiveSelf());
  Press(ControllerButton::App);
  EXPECT_EQ(CurrentState(), State::HOME);

  OpenMenu();
  ClickObject("country");
  // Close goes from KEYBOARD straight to HOME and not back to the menu. The missing "Enter" shows
  // that the keyboard has gone too, and the click on a film that the grid takes input again.
  ClickText("Close");
  EXPECT_EQ(CurrentState(), State::HOME);
  EXPECT_THAT(Texts(), Not(Contains("Enter")));
  ClickText("Film 1");
  EXPECT_TRUE(RunUntilState(State::CONTENT_DETAIL));
}

TEST_F(QATest, AMenuClosedAndOpenedAgainMidSlideEndsAsItWasLastAsked) {
  StartAtHome();
  OpenMenu();
  QAMenu& menu = *Scenes::Find<QAMenu>();
  RectTransform& panel = RectTransform::Of(menu.slidePanel->Owner());
  // The two resting positions are measured first, each after a finished slide, and serve as the
  // references for the loop.
  const Vector2 open = panel.AnchoredPosition();
  Press(ControllerButton::App);
  RunSeconds(0.5);
  const Vector2 closed = panel.AnchoredPosition();

  for (const bool reopen : {true, false}) {
    ClickText("QA");
    // After 0.1 seconds the slide is still under way, so each reversal interrupts it. The longer
    // wait at the end lets the last request win.
    RunSeconds(0.1);
    Press(ControllerButton::App);
    RunSeconds(0.1);
    if (reopen) ClickText("QA");
    RunSeconds(0.5);
    EXPECT_EQ(menu.Owner().ActiveSelf(), reopen);
    EXPECT_EQ(CanvasBasedGrid::Instance->Owner().ActiveSelf(), !reopen);
    EXPECT_EQ(menu.slidePanel->alpha, reopen ? 1 : 0);
    // Hidden, the panel takes no clicks whatever its flag says.
    EXPECT_TRUE(menu.slidePanel->interactable || !reopen);
    EXPECT_EQ(panel.AnchoredPosition(), reopen ? open : closed);
    // Closes the menu again so that the second round can begin by opening it.
    if (reopen) Press(ControllerButton::App);
  }
}

TEST_F(QATest, TheEnvironmentInUseIsGreenAndAnotherStartsTheFlowOver) {
  // Release needs a domain before the start to count as an environment in use.
  Provide<Deployment, Deployment>().environments[CMSInterface::RELEASE].domain = "films.example";
  StartAtHome();
  EXPECT_EQ(FindLabel("Release")->color, Color(0, 1, 0, 1));
  EXPECT_EQ(FindLabel("Dev")->color, kWhite);

  // Reloads from the start-up are dropped, so the wait below is met only by one that the click
  // causes. The flow starts over without restarting the activity.
  catalogue.content.reloads.clear();
  ClickText("Dev");
  EXPECT_EQ(stored.getCMSEnvironmentPref(), CMSInterface::DEVELOPMENT);
  EXPECT_TRUE(RunUntil([this] { return !catalogue.content.reloads.empty(); }));
  EXPECT_EQ(activity.restarts, 0);

  EnvironmentSwitcher::SwitchToEnvironment("STAGING");
  EXPECT_EQ(stored.getCMSEnvironmentPref(), CMSInterface::STAGING);
  EXPECT_THROW(EnvironmentSwitcher::SwitchToEnvironment("PROD"), std::invalid_argument)
      << "the menu's own name for it";
  // The refused name must leave the stored choice as it was.
  EXPECT_EQ(stored.getCMSEnvironmentPref(), CMSInterface::STAGING);
}

TEST_F(QATest, AnalyticsIsToldWhichServicesAreUsed) {
  Provide<Deployment, Deployment>().environments[CMSInterface::RELEASE].authHost = "auth.example";
  Provide<ConsentPlugin, DesktopConsent>(folder / "consent.json", true, Whereabouts{"US"});
  // The consent service is given US and the HTTP side FR. The FR in the header shows which of the
  // two it is taken from.
  catalogue.http.country = "FR";
  const BusRecorder bus;
  StartAtHome();

  std::vector<std::string> told;
  for (const auto& event : bus.events) {
    // Other events share the bus, so only those whose name ends in "Url" are kept. An event
    // without the header ends in a bare space, as the first expected line does.
    if (!event.Text("eventName").ends_with("Url")) continue;
    told.push_back(fmt::format("{} {} {}", event.Text("eventName"), event.Text("url"),
                               event.Text("header X-Kavrin-Platform")));
  }
  EXPECT_THAT(told, testing::ElementsAre(
                        "appVersionCheckerUrl "
                        "https://auth.example/v1/app_version_check?application_name=google-play ",
                        "contentUrl https://films.example/catalogue.json FR",
                        "categoriesUrl https://films.example/catalogue.json FR"));
}

TEST_F(QATest, TheTestingPackageIsNoQABuildButHonoursTheStoredSwitch) {
  // This id outweighs the QA flag that the fixture has set, so neither the environment manager nor
  // the staging manager is found, while the stored switch still takes effect.
  build.APPLICATION_ID = "com.kavrin.testing01";
  AndroidStagingManager::PutPrefsBoolean("staging", true);
  StartAtHome();
  EXPECT_FALSE(EnvironmentManager::Instance);
  EXPECT_FALSE(Scenes::Find<AndroidStagingManager>());
  EXPECT_TRUE(AndroidStagingManager::StagingMode);
}

class DebugBuildTest : public QATest {
 protected:
  // Not a QA build but a debug build, which has the staging switch.
  DebugBuildTest() : QATest(false, true) {}

  void Tap(int times) {
    for (int tap = 0; tap < times; ++tap) ClickObject("staging-switch");
  }
};

TEST_F(DebugBuildTest, TenTapsCountOnlyWithinTenSeconds) {
  StartAtHome();
  Tap(9);
  RunSeconds(11);
  // Eighteen taps so far, but the first nine are more than ten seconds old, so the count has begun
  // again. One more tap makes ten within the limit.
  Tap(9);
  EXPECT_FALSE(AndroidStagingManager::Staging());
  Tap(1);
  EXPECT_TRUE(AndroidStagingManager::Staging());
  EXPECT_TRUE(AndroidStagingManager::refreshedCache);
}

TEST_F(DebugBuildTest, OneTapOnTheBannerEndsStaging) {
  AndroidStagingManager::PutPrefsBoolean("staging", true);
  StartAtHome();
  EXPECT_THAT(Texts(), Contains("STAGING MODE\n(click to exit)"));

  // Cleared so that the wait below sees only the reload that leaving staging brings.
  catalogue.content.reloads.clear();
  ClickObject("staging-banner");
  EXPECT_FALSE(AndroidStagingManager::Staging());
  EXPECT_TRUE(RunUntil([this] { return !catalogue.content.reloads.empty(); }));
  EXPECT_THAT(Texts(), Not(Contains("STAGING MODE\n(click to exit)")));
}

TEST_F(DebugBuildTest, ASideloadedCatalogueHasItsOwnBanner) {
  StartAtHome();
  AndroidStagingManager::SideloadedJson = true;
  RunFrames();
  EXPECT_THAT(Texts(), Contains("SIDELOADED CONTENT"));
}

TEST_F(DebugBuildTest, TheOverlayFollowsTheFrameRateAndTheHead) {
  StartAtHome();
  // A hundred frames are about four seconds at 24.5 per second, which the overlay shows as 24.
  for (int frame = 0; frame < 100; ++frame) engine->RunFrame(1 / 24.5);
  const Text* overlay = FindLabel("24");
  ASSERT_TRUE(overlay);

  const Vector3 before = overlay->GetTransform().Position();
  Input::Next().head = Euler(0, 90, 0);
  RunFrames();
  // Turning the old position by the head's rotation gives the place where the overlay should now
  // be, so it has kept its spot in the view.
  EXPECT_LT(glm::distance(overlay->GetTransform().Position(), Euler(0, 90, 0) * before), 0.01f);

  FPSManager::instance->SetEnabled(false);
  // Disabling removes the counter from the scene and does not merely hide its text.
  EXPECT_FALSE(Scenes::Find<FPSCounter>());
}

TEST_F(DebugBuildTest, TheOverlayShowsNoRateUntilAFrameHasTakenTime) {
  SceneObject& overlay = SceneObject::Create("overlay");
  FPSCounter& counter = overlay.Add<FPSCounter>();
  // With no interval between updates, each frame may write the text, so even the first frames
  // would show a wrong rate.
  counter.secondsPerUpdate = 0;
  counter.FpsOverlay = overlay.Add<Text>();
  // Frames that take no time, as the engine allows, before any that does.
  for (int frame = 0; frame < 3; ++frame) engine->RunFrame(0);
  EXPECT_EQ(counter.FpsOverlay->GetText(), "");
  engine->RunFrame(0.25);
  // Plain division would give 4 for a frame of 0.25 seconds. The expected 40 corresponds to a
  // tenth of that time, 0.025 seconds.
  EXPECT_EQ(counter.FpsOverlay->GetText(), "40");
}

TEST_F(DebugBuildTest, AQABuildShowsTheOverlayOnlyWhenAsked) {
  // Overrides the fixture's false before the start. It is still a debug build, yet the QA flag
  // keeps the overlay away until it is asked for.
  build.CONTENT_QA = true;
  StartAtHome();
  EXPECT_FALSE(FPSCounter::instance);
}

}  // namespace
}  // namespace tolm
