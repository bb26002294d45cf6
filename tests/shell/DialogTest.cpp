/*
 * Puts dialogs on screen in a running app and answers them by pointing and clicking. ErrorSystem
 * takes a request by type and ErrorGUI fades it in; an answer raises the button's event, and the
 * closing frees the input and reports the closed type. A request made meanwhile can replace the
 * content, wait in nextError or, for repeats, become a toast. Fades take time and the system's
 * state is static, so tests run frames between an action and its check.
 */
#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "scenes/Widgets.h"
#include "shell/dialogs/ErrorGUI.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/dialogs/ToastError.h"
#include "shell/input/TolmInput.h"
#include "shell/text/LanguageManager.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Action = ErrorButtonAction;
using enum StateController::eState;

class DialogTest : public AppTest {
 protected:
  // The language tests hand in their own application info, the others take the default.
  explicit DialogTest(ApplicationInfo info = {}) : AppTest(std::move(info)) {}

  void SetUp() override {
    // The films must be in the catalogue before the app starts and reads it.
    catalogue.content.AddFilms(2);
    StartAtHome();
    ErrorSystem::ErrorClosedEvent.Subscribe(this, [this](ErrorType t) { closed.push_back(t); });
  }

  void Show(ErrorType type) {
    ErrorSystem::ReportError(type);
    // Longer than the fade-in, which ends before 0.4 s.
    RunSeconds(0.5);
    EXPECT_TRUE(ErrorSystem::errorVisible());
  }

  /// Lets any fade end first.
  bool IsGone() {
    RunSeconds(1);
    // The system, the input, the active type and the view each keep their own sign of an open
    // dialog, and all four have to agree that it is gone.
    return !ErrorSystem::errorVisible() && !TolmInput::ErrorMode() &&
           ErrorSystem::activeErrorType == ErrorType::None &&
           !ErrorGUI::instance->Owner().ActiveSelf();
  }

  std::vector<ErrorType> closed;
};

TEST_F(DialogTest, StandsWhereTheHeadPointsAndTakesThePointer) {
  // The last head has a pitch of 90 degrees, where the line of sight has no level part, so the
  // heading has to come from the turn about the vertical.
  for (const Vector3& head : {Vector3(0, 130, 0), Vector3(-40, 250, 0), Vector3(90, 45, 0)}) {
    Input::Next().head = Euler(head);
    RunFrames();
    Show(ErrorType::Generic);
    const Transform& dialog = ErrorSystem::instance->ErrorCanvas->transform;
    // Pitch is left out, so the dialog stands upright at the height of the origin, 1.75 away.
    const Vector3 ahead = Euler(0, head.y, 0) * kForward;
    EXPECT_LT(glm::distance(dialog.Position(), ahead * 1.75f), 0.01f) << head.y;
    EXPECT_LT(glm::distance(dialog.Forward(), ahead), 0.01f);
    ClickText("OK");
    EXPECT_TRUE(IsGone());
  }
}

TEST_F(DialogTest, BlocksWhatIsBehindItUntilItHasClosed) {
  int presses = 0;
  // Behind the viewer, where nothing of the dialog is in the way.
  Build([&](SceneObject& screen) {
    screen.transform.SetPosition({0, 0, -2});
    MakeCanvas(screen, {1, 1});
    screen.Add<ButtonSelectionMutex>();
    AddTextButton(screen, "behind", {.size = {1, 1}}).button.onClick.Subscribe([&] { ++presses; });
  });
  Show(ErrorType::Generic);
  // Aims straight at the button that must not react.
  PointAt({0, 0, -2});
  Click();
  EXPECT_EQ(presses, 0);

  ClickText("OK");
  ASSERT_TRUE(IsGone());
  // The same button now counts, which shows that the dialog alone had held the press back.
  ClickObject("behind");
  EXPECT_EQ(presses, 1);
}

TEST_F(DialogTest, EachButtonRaisesItsEventAndMostCloseIt) {
  const struct {
    Action action;
    const char* label;
    // A reference, so that clearing and subscribing act on the system's own event.
    Event<>& event;
    bool closes = true;
  } buttons[] = {
      {Action::OK, "OK", ErrorSystem::ErrorOKSelectedHandler},
      {Action::Refresh, "Refresh", ErrorSystem::ErrorResetSelectedHandler, false},
      {Action::BackToMenu, "Back to menu", ErrorSystem::ErrorBackToMenuSelectedHandler},
      {Action::DownloadAreYouSureYes, "Yes", ErrorSystem::ErrorDownloadYesSelectedHandler},
      {Action::DownloadAreYouSureNo, "No", ErrorSystem::ErrorDownloadNoSelectedHandler},
      {Action::WifiOnlyOffAreYouSureYes, "Use mobile data",
       ErrorSystem::ErrorWiFiOnlyOffYesSelectedHandler},
      {Action::WifiOnlyOffAreYouSureNo, "Wi-Fi only",
       ErrorSystem::ErrorWiFiOnlyOffNoSelectedHandler},
      {Action::SubscribeToNotificationsOn, "Turn on",
       ErrorSystem::ErrorSubscribeToNotificationsOnHandler},
      {Action::SubscribeToNotificationsOff, "Turn off",
       ErrorSystem::ErrorSubscribeToNotificationsOffHandler},
      {Action::OpenPlatformStore, "Update", ErrorSystem::ErrorOpenPlatformStoreSelectedHandler,
       false},
      {Action::ConsentYes, "Allow", ErrorSystem::ErrorAnalyticsClickedYesHandler},
      {Action::ConsentNo, "Don't allow", ErrorSystem::ErrorAnalyticsClickedNoHandler},
  };
  std::string heard;
  // Raised for the third button whatever its action, and before the event of that action.
  ErrorSystem::ErrorCustomCSelectedHandler.Subscribe(this, [&] { heard += "third, "; });
  for (const auto& button : buttons) {
    heard.clear();
    // Drops the app's own listeners, so that only the test answers.
    button.event.Clear();
    button.event.Subscribe(this, [&] { heard += button.label; });
    // The action under test goes on the third button, and the two before it are fillers. The texts
    // hold signs that markup would swallow, and they must appear as written.
    ErrorSystem::AddCustomErrorMessage("R&D", "a < b", Action::ContinueOffline,
                                       Action::ContinueOffline, button.action);
    Show(ErrorType::Custom);
    EXPECT_THAT(Texts(), IsSupersetOf({"R&D", "a < b"}));
    ClickText(button.label);
    if (button.closes) Click();  // A second press, during the fade-out, must count for nothing.
    EXPECT_EQ(heard, std::string("third, ") + button.label);
    // A dialog that stays open is simply replaced by the next round's request.
    EXPECT_EQ(IsGone(), button.closes) << button.label;
    button.event.Clear();
  }
  EXPECT_TRUE(HomeSceneController::SkipErrorIfContent) << "also when someone listens";
}

TEST_F(DialogTest, ButtonsThatNobodyListensToLeadBackThroughStartUp) {
  CanvasBasedGrid::lastSelectedVideoData = 2;  // Not on the device, so not to be shown as chosen.
  for (const char* label : {"Refresh", "Continue offline"}) {
    // With no listener left, the button has to find the way back by itself.
    ErrorSystem::ErrorBackToMenuSelectedHandler.Clear();
    // Taken anew in each round, since a further reload is the sign that start-up ran again.
    const std::size_t reloads = catalogue.content.reloads.size();
    Show(ErrorType::LostNetwork);
    ClickText(label);
    EXPECT_TRUE(IsGone());
    ASSERT_TRUE(RunUntilState(HOME));
    EXPECT_GT(catalogue.content.reloads.size(), reloads) << label;
  }
  EXPECT_TRUE(HomeSceneController::SkipErrorIfContent);
  EXPECT_EQ(CanvasBasedGrid::lastSelectedVideoData, -1);
}

TEST_F(DialogTest, ReplacedContentBringsItsOwnButtons) {
  // Has to exist before the first dialog opens, or that report would be missed.
  BusRecorder bus;
  Show(ErrorType::Generic);
  // The content changes in place: three openings are reported in the end but only one close.
  ErrorSystem::ReportError(ErrorType::DownloadAreYouSure);
  EXPECT_THAT(Texts(), IsSupersetOf({"Delete this film?", "Yes", "No"}));
  ErrorSystem::ReportError(ErrorType::HardDriveFull);
  // The question before had two buttons, so the second must be put away again.
  EXPECT_FALSE(ErrorGUI::instance->error.ButtonB.ButtonImage->Owner().ActiveSelf());
  RunFrames();
  ClickText("OK");
  EXPECT_TRUE(IsGone());

  std::vector<std::string> reports;
  for (const auto& event : bus.events) {
    // Other events share the bus and are skipped. The close carries no type, so its name stands
    // alone in the list.
    if (event.Text("eventName").starts_with("MessageUI")) {
      reports.push_back(event.Text("eventName") + event.Text("messageType"));
    }
  }
  EXPECT_THAT(reports, ElementsAre("MessageUIOpenGeneric", "MessageUIOpenDownloadAreYouSure",
                                   "MessageUIOpenHardDriveFull", "MessageUIClose"));
}

TEST_F(DialogTest, FadesInAThirdOfASecondAndCentresTheButtonsBeforeAGap) {
  ErrorGUI& view = *ErrorGUI::instance;
  // Reads all three places, whether or not a button shows there.
  const auto row = [&] {
    std::vector<float> xs;
    for (const ErrorMenuButton* button : view.error.Buttons()) {
      xs.push_back(button->ButtonImage->GetTransform().LocalPosition().x);
    }
    return xs;
  };
  using testing::FloatEq;
  ErrorSystem::AddCustomErrorMessage("Three", "buttons", Action::OK, Action::OK, Action::OK);
  ErrorSystem::ReportError(ErrorType::Custom);
  RunSeconds(0.2);
  // After 0.2 s of a third of a second the fade is a little over half done, and the bounds leave
  // room for frame steps.
  EXPECT_GT(view.errorCanvasGroup->alpha, 0.3f);
  EXPECT_LT(view.errorCanvasGroup->alpha, 0.75f);
  RunSeconds(0.1);
  // The dialog counts as visible only once the fade has ended, between 0.3 and 0.4 s.
  EXPECT_FALSE(ErrorSystem::errorVisible());
  RunSeconds(0.1);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  // Neighbours stand 0.4 apart around the middle, so three take -0.4, 0 and 0.4.
  EXPECT_THAT(row(), ElementsAre(FloatEq(-0.4f), FloatEq(0), FloatEq(0.4f)));

  ErrorSystem::ReportError(ErrorType::LostNetwork);
  // Two buttons take -0.2 and 0.2. The third place keeps the 0.4 it had before.
  EXPECT_THAT(row(), ElementsAre(FloatEq(-0.2f), FloatEq(0.2f), FloatEq(0.4f)));
  ErrorSystem::ReportError(ErrorType::NoHeadsetDetected);
  EXPECT_THAT(row(), ElementsAre(FloatEq(-0.2f), FloatEq(0.2f), FloatEq(0.4f)));
  ErrorSystem::ReportError(ErrorType::Generic);
  // A single button goes to the middle, and the other two stay where the last rows left them.
  EXPECT_THAT(row(), ElementsAre(FloatEq(0), FloatEq(0.2f), FloatEq(0.4f)));

  ErrorSystem::HideErrorGUI();
  RunSeconds(0.3);
  // While it fades out the dialog still counts as visible.
  EXPECT_TRUE(ErrorSystem::errorVisible());
  RunSeconds(0.1);
  EXPECT_FALSE(ErrorSystem::errorVisible());
  EXPECT_TRUE(IsGone());
}

TEST_F(DialogTest, TheQueueKeepsItsNewestRequestUntilNothingShows) {
  Show(ErrorType::Generic);
  // There is one slot and no list, so the second request overwrites the first, and Video404 never
  // appears among the closed ones.
  ErrorSystem::nextError = {ErrorType::Video404};
  ErrorSystem::nextError = {ErrorType::HardDriveFull};
  // The queued request must not push out the dialog that is still unanswered.
  RunSeconds(1);
  ClickText("OK");
  RunSeconds(1);
  ClickText("OK");
  EXPECT_TRUE(IsGone());
  EXPECT_THAT(closed, ElementsAre(ErrorType::Generic, ErrorType::HardDriveFull));
}

TEST_F(DialogTest, AQueuedRequestWaitsForADialogThatIsStillFadingIn) {
  ErrorSystem::ReportError(ErrorType::Generic);
  // No frame has run since the report, so errorVisible is still false. The queue must not take
  // that as a free screen.
  ErrorSystem::nextError = {ErrorType::HardDriveFull};
  RunSeconds(0.5);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::Generic) << "replaced before it was answered";
  ClickText("OK");
  RunSeconds(1);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::HardDriveFull);
  ClickText("OK");
  EXPECT_TRUE(IsGone());
  EXPECT_THAT(closed, ElementsAre(ErrorType::Generic, ErrorType::HardDriveFull));
}

TEST_F(DialogTest, AQueuedCustomDialogShowsItsOwnTextsWhateverCameBetween) {
  Show(ErrorType::Generic);
  // The request carries its own texts, because the next call to AddCustomErrorMessage changes the
  // shared ones before its turn comes.
  ErrorSystem::nextError = ErrorSystem::ErrorInfoHolder{
      .type = ErrorType::Custom,
      .custom = ErrorSystem::Error{"Queued", "Its own words", Action::OK}};
  ErrorSystem::AddCustomErrorMessage("Meanwhile", "Other words", Action::OK);
  ErrorSystem::ReportError(ErrorType::Custom);
  RunSeconds(1);
  // Answers "Meanwhile", after which the queued dialog takes the screen.
  ClickText("OK");
  RunSeconds(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Queued", "Its own words"}));
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::Custom);
}

TEST_F(DialogTest, RequestsThatCrossAFadeAreNotLost) {
  // Zero frames means that the second request comes before the fade has taken a step, and five
  // that it comes when the fade is under way.
  for (const int frames : {0, 5}) {
    // The network is back while the dialog that says it was lost fades in.
    ErrorSystem::ReportError(ErrorType::LostNetwork);
    RunFrames(frames);
    catalogue.network.Change(true);
    EXPECT_TRUE(IsGone()) << "hidden " << frames << " frames into the fade-in";

    Show(ErrorType::Generic);
    ErrorSystem::HideErrorGUI();
    RunFrames(frames);
    ErrorSystem::ReportError(ErrorType::HardDriveFull);
    // IsGone lets a second pass, so the new dialog has to outlive the whole fade-out it
    // interrupted.
    EXPECT_FALSE(IsGone()) << "reported " << frames << " frames into the fade-out";
    EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::HardDriveFull);
    ClickText("OK");
    EXPECT_TRUE(IsGone());
  }
}

TEST_F(DialogTest, ADialogThatAnAnswerAsksForIsNotClosedWithTheQuestion) {
  // The new report is made from inside the answer, before the question has closed. The closing
  // that follows must not take the new dialog with it.
  ErrorSystem::ErrorDownloadYesSelectedHandler.Subscribe(
      this, [] { ErrorSystem::ReportError(ErrorType::HardDriveFull); });
  Show(ErrorType::DownloadAreYouSure);
  ClickText("Yes");
  RunSeconds(1);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::HardDriveFull);
  ClickText("OK");
  EXPECT_TRUE(IsGone());
}

TEST_F(DialogTest, ADialogAskedForAsAnotherClosesIsTheOneOnScreen) {
  bool asked = false;
  // The flag lets only the first closing ask for a dialog. Without it, closing the second one
  // would bring it back again and again.
  ErrorSystem::ErrorClosedEvent.Subscribe(&asked, [&asked] {
    if (!std::exchange(asked, true)) ErrorSystem::ReportError(ErrorType::LostNetwork);
  });
  Show(ErrorType::Generic);
  ClickText("OK");
  RunSeconds(1);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::LostNetwork);
  // So the network's return takes it away, as it does any dialog that says it was lost.
  catalogue.network.Change(true);
  EXPECT_TRUE(IsGone());
  EXPECT_THAT(closed, ElementsAre(ErrorType::Generic, ErrorType::LostNetwork));
  // The listener refers to a local variable, so it has to go before the test returns.
  ErrorSystem::ErrorClosedEvent.Unsubscribe(&asked);
}

TEST_F(DialogTest, WithoutACameraItFreesTheInputAgain) {
  // Without a main camera there is no place to put the dialog. The closed event must still come,
  // so that whoever waits for an answer is not left waiting.
  Camera::Main()->SetEnabled(false);
  ErrorSystem::ReportError(ErrorType::Generic);
  EXPECT_TRUE(IsGone());
  EXPECT_THAT(closed, ElementsAre(ErrorType::Generic));
}

TEST_F(DialogTest, RepeatsCanBecomeToastsThatTakeTurns) {
  // The first report of each type still opens a dialog, even with the last argument set.
  for (const ErrorType type : {ErrorType::Video404, ErrorType::HardDriveFull}) {
    ErrorSystem::ReportError(type, nullptr, 1, true);
    ClickText("OK");
    ASSERT_TRUE(IsGone());
  }
  // Both types have now been shown once, so these reports become toasts, and the input stays free.
  ErrorSystem::ReportError(ErrorType::Video404, nullptr, 1, true);
  ErrorSystem::ReportError(ErrorType::HardDriveFull, nullptr, 1, true);
  EXPECT_FALSE(TolmInput::ErrorMode());
  // The first toast is still there at 2.9 s and gone at 3.1 s. The second follows by 3.3 s, after
  // a moment with neither on screen.
  RunSeconds(2.9);
  EXPECT_TRUE(FindLabel("Film not found"));
  RunSeconds(0.2);
  EXPECT_FALSE(FindLabel("Film not found") || FindLabel("Not enough space"));
  RunSeconds(0.2);
  EXPECT_TRUE(FindLabel("Not enough space"));
}

TEST_F(DialogTest, AViewShownBeforeItsFirstFrameEndsShownWithItsButtons) {
  // Removes the app's view, so that the one built by hand below takes its place.
  ErrorGUI::instance->Owner().DestroyNow();
  SceneObject& dialog = SceneObject::Create("early dialog");
  MakeCanvas(dialog, {});
  auto& view = dialog.Add<ErrorGUI>();
  view.errorCanvasGroup = dialog.Add<CanvasGroup>();
  view.error.title = AddLabel(dialog.AddChild("title"), "label", {});
  view.error.text = AddLabel(dialog.AddChild("text"), "label", {});
  for (ErrorMenuButton* button : view.error.Buttons()) {
    const ButtonParts parts = AddTextButton(dialog, "button", {});
    button->ButtonText = parts.label;
    button->ButtonImage = parts.plate;
  }
  // Text, buttons and fade are all set before the view has had a frame. Its own start-up comes
  // later and must not hide or clear them again.
  view.SetText("Early", "Shown before the view has had a frame");
  view.SetButtons(Action::OK, Action::None, Action::None);
  view.Start(view.Show(1));

  RunSeconds(0.5);
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(view.errorCanvasGroup->alpha, 1);
  EXPECT_TRUE(view.error.title->Owner().Parent()->ActiveSelf());
  EXPECT_TRUE(view.error.ButtonA.ButtonImage->Owner().ActiveSelf());
  EXPECT_FALSE(view.error.ButtonB.ButtonImage->Owner().ActiveSelf());
}

TEST_F(DialogTest, AToastWithoutAMainCameraStillShows) {
  // The toast has no camera to take its place from, and it must show its text all the same.
  Camera::Main()->SetEnabled(false);
  ToastError::Toast("Saved for later");
  RunFrames();
  EXPECT_TRUE(ToastError::instance->ToastUI->ActiveSelf());
  EXPECT_EQ(ToastError::instance->text->PlainText(), "Saved for later");
}

// Runs the app from its start in the language of the parameter, because the language goes in with
// the application info.
class DialogLanguageTest : public DialogTest, public testing::WithParamInterface<std::string> {
 protected:
  DialogLanguageTest() : DialogTest({.language = GetParam()}) {}
};

TEST_P(DialogLanguageTest, EveryKindIsTranslatedAndFits) {
  // Goes through the kinds by number, so AnalyticsUserConsent has to stay the last of them, or
  // kinds added after it would go untested.
  for (int number = 1; number <= static_cast<int>(ErrorType::AnalyticsUserConsent); ++number) {
    const auto type = static_cast<ErrorType>(number);
    // Has no texts of its own to translate, only those given by AddCustomErrorMessage.
    if (ToString(type) == "Custom") continue;
    Show(type);
    for (Text* label : ErrorGUI::instance->Owner().GetAllInChildren<Text>()) {
      SCOPED_TRACE(fmt::format("{}: {}", ToString(type), label->GetText()));
      EXPECT_NE(label->GetText(), "");
      EXPECT_FALSE(label->IsTruncated());
    }
    // The English title may appear for this one kind and in English only, which catches a
    // translation that was left in English.
    EXPECT_EQ(FindLabel("Film not found") != nullptr,
              type == ErrorType::Video404 && GetParam() == "en");
  }
}

// The language becomes the last part of the test's name, so a failure shows which translation it
// concerns.
INSTANTIATE_TEST_SUITE_P(, DialogLanguageTest, testing::Values("en", "fr", "de", "it", "es", "zh"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tolm
