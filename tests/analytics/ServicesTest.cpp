/*
 * Runs the Mixpanel, Firebase and Google Analytics services against recorders, from a call on the
 * facade to the line that the SDK receives. A test first makes its settings and provides the
 * recorder, and only then starts the service or the whole facade, since the start makes use of
 * both. The start itself writes many lines, so the tests check those by position and then clear
 * the recorder before they look at single events.
 */
#include "analytics/RecordingServices.h"
#include "analytics/core/CreskAPI.h"
#include "analytics/identity/CreskDeviceService.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "analytics/services/GoogleAnalyticsService.h"
#include "analytics/services/MixpanelService.h"
#include "analytics/settings/CreskSettings.h"
#include "analytics/timing/EventTimer.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Longer than the 128 characters to which Mixpanel and Firebase values are cut, so that the cut
// shows.
const std::string kLongModel(200, 'm');

class Services : public EngineTest {
 protected:
  Services() : EngineTest({.deviceModel = kLongModel}) {}

  /// The log's lines since the last call.
  std::vector<std::string> NewLines() {
    const std::vector<std::string> lines = log.Lines();
    // With 3 lines seen and 5 in the log, the last 2 are returned and `seen` becomes 5. This
    // relies on the log only growing.
    std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(seen), lines.end());
    seen = lines.size();
    return added;
  }

  CreskAPI& api = CreskAPI::analytics();
  FixedSystemInfo& system = Provide<SystemInfo, FixedSystemInfo>();
  std::size_t seen = 0;
};

TEST_F(Services, MixpanelSendsWithTheTokenThatFitsTheMode) {
  constexpr const char* kNoTokens =
      "Cresk[WARNING]:Mixpanel tokens not set. Please add tokens in Kavrin API Analytics Settings";
  constexpr const char* kNoDebugToken =
      "Cresk[WARNING]:Mixpanel Debug Token not set for editor tracking. Please add Debug Token in "
      "Kavrin API Analytics Settings";
  constexpr const char* kNoProductionToken =
      "Cresk[WARNING]:No Mixpanel Production token specified. Using the Debug Token";
  constexpr const char* kDisabled = "Cresk[WARNING]:Mixpanel is Disabled";
  struct Case {
    const char* token;
    const char* debugToken;
    bool trackInEditor;
    bool debugMode;
    // Without a value the service is expected to stay disabled, and no call at all may reach the
    // SDK.
    std::optional<std::string> sendsWith;
    std::vector<std::string> warnings;
  };
  // The first two rows differ only in debugMode, which moves the choice from "prod" to "debug".
  // The third falls back to the debug token and warns about it.
  for (const Case& c : {Case{"prod", "debug", false, false, "prod", {}},
                        Case{"prod", "debug", false, true, "debug", {}},
                        Case{"", "debug", false, false, "debug", {kNoProductionToken}},
                        Case{"prod", "", false, true, "", {}},
                        Case{"prod", "", true, false, {}, {kNoDebugToken, kDisabled}},
                        Case{"", "", false, false, {}, {kNoTokens, kDisabled}}}) {
    SCOPED_TRACE(testing::Message()
                 << c.token << "/" << c.debugToken << "/" << c.trackInEditor << "/" << c.debugMode);
    CreskSettings::SetMixpanelToken(c.token);
    CreskSettings::SetMixpanelDebugToken(c.debugToken);
    CreskSettings::SetTrackInEditor(c.trackInEditor);
    CreskSettings::SetDebugMode(c.debugMode);
    // A new recorder for each case, so its calls start out empty and the positions below hold.
    auto& sdk = Provide<Mixpanel, RecordingMixpanel>();
    // Drops the lines logged so far, which leaves only those of Init for the comparison.
    NewLines();
    MixpanelService::instance().Init();

    EXPECT_THAT(NewLines(), ElementsAreArray(c.warnings));
    EXPECT_EQ(sdk.tracking_enabled, c.sendsWith.has_value());
    if (c.sendsWith) {
      ASSERT_EQ(sdk.calls.size(), 22);
      EXPECT_EQ(sdk.calls[0], "Start " + *c.sendsWith);
      EXPECT_EQ(sdk.calls[8], "Register SystemInfo deviceModel=" + kLongModel.substr(0, 128));
    } else {
      EXPECT_THAT(sdk.calls, ElementsAre());
    }
    // Destroyed at once, as no frame runs between two cases.
    Scenes::FindObject("Mixpanel")->DestroyNow();
  }
}

TEST_F(Services, MixpanelTracksEventsRenamedAndTimed) {
  CreskSettings::SetMixpanelToken("prod");
  auto& sdk = Provide<Mixpanel, RecordingMixpanel>();
  engine->RunFrame(2);
  api.Init();
  const auto identified =
      std::ranges::find(sdk.calls, "Identify " + CreskDeviceService::KavrinId());
  // Events tracked before the id is set would not be tied to it. A missing Identify fails here
  // too, because its iterator is then the end, which is not less than another position.
  EXPECT_LT(identified, std::ranges::find(sdk.calls, "Track App newDevice"));
  EXPECT_NE(std::ranges::find(sdk.calls, "Register Kavrin userId=anonymous_user"), sdk.calls.end());
  EXPECT_EQ(sdk.calls.back(), "Time App totalSeconds");

  sdk.calls.clear();
  sdk.tracked.clear();
  // The caller's batteryLevel clashes with the measured one. The comparison with `standard` below
  // expects the measured 0.5 to win.
  api.AppEvent("searchButtonClicked", {{"batteryLevel", "full"}});
  api.LogScreen("Home");
  // The download's timer carries the content id in its name, so downloads that overlap are timed
  // apart. The start is both tracked and timed, whereas a buffering start is only timed.
  api.ContentDownloadStart("abc");
  api.ContentDownloadEnd("abc");
  api.ContentBufferStart("abc", 1);
  api.ContentBufferEnd("abc", 2);
  api.AppSignOut();
  // Losing the focus causes the Flush that ends the list. The frame comes after the events, so
  // their time stays at 2.
  engine->SetFocused(false);
  engine->RunFrame(1);

  EXPECT_THAT(
      sdk.calls,
      ElementsAre("Track searchButtonClicked", "Track Screen Home", "Track Content download",
                  "Time Content downloadTimerabc", "Track Content downloadTimerabc",
                  "Time Content buffer", "Track Content buffer", "Track App signOut",
                  "Unregister Kavrin userId", "Register Kavrin userId=anonymous_user", "Flush"));
  const Mixpanel::Properties standard{
      {"appTimecode", 2.0f}, {"batteryLevel", 0.5f}, {"batteryStatus", std::string("Charging")}};
  EXPECT_EQ(sdk.tracked[0], standard);
  // The screen's name is already part of the event's name, "Screen Home", and is not sent a second
  // time as a property.
  EXPECT_FALSE(sdk.tracked[1].Contains("screenName"));
  EXPECT_EQ(std::get<std::string>(*sdk.tracked[2].Find("downloadId")), "abc");
  EXPECT_EQ(std::get<std::string>(*sdk.tracked[3].Find("downloadId")), "abc");
}

TEST_F(Services, FirebaseNamesAreInTitleCaseWithoutBlanks) {
  // Capitals inside a word are lowered, as in Apptimecode, but a word wholly in capitals such as
  // FPS is kept. A hyphen starts a new word and an apostrophe does not. The result is cut to 24
  // characters after the blanks are gone: AnEventNameThatIsFarTooL has exactly 24.
  for (const auto& [name, processed] : std::vector<std::pair<std::string, std::string>>{
           {"appTimecode", "Apptimecode"},
           {"searchButtonClicked", "Searchbuttonclicked"},
           {"MessageUIOpen", "Messageuiopen"},
           {"Content deeplink", "ContentDeeplink"},
           {"FPS", "FPS"},
           {"don't stop", "Don'tStop"},
           {"x-ray 2nd", "X-Ray2Nd"},  // A word starts at a letter.
           {"an event name that is far too long", "AnEventNameThatIsFarTooL"},
           {"", ""}}) {
    EXPECT_EQ(FirebaseAnalyticsService::ProcessForFirebase(name), processed) << name;
  }
}

TEST_F(Services, FirebaseLogsEventsWithTypedParameters) {
  auto& sdk = Provide<FirebaseAnalytics, RecordingFirebase>();
  engine->RunFrame(2);
  api.Init();
  // The 21 lines before the user's id and the 4 checked from there on make 25. The assertion stops
  // the test before it reads a position that does not exist.
  ASSERT_EQ(sdk.calls.size(), 25);
  EXPECT_EQ(sdk.calls[4], "User appProductName=Tolm");
  EXPECT_EQ(sdk.calls[7], "User deviceModel=" + kLongModel.substr(0, 128));
  EXPECT_EQ(sdk.calls[14], "User graphicsMultiThreaded=False");
  EXPECT_EQ(sdk.calls[15], "User processorCount=8");
  EXPECT_THAT(std::vector(sdk.calls.begin() + 21, sdk.calls.end()),
              ElementsAre("User KavrinUserId=anonymous_user",
                          "User KavrinId=" + CreskDeviceService::KavrinId(), "Log AppNewDevice",
                          "Log AppOpen"));

  sdk.calls.clear();
  api.LogScreen("Home");
  // The time within the content is sent as a number and so is written #75, whereas the app's time
  // goes as text and has no # before it.
  api.ContentExit("abc", 75);
  api.AppEvent("Content deeplink");
  api.ContentEvent("autoQueueUIStarted", "abc");
  api.RegisterProperty("userConsentResponse", "allow");
  // Adds nothing to the list below, which ends with the line for the registered property.
  api.ContentBufferStart("abc", 1);
  EXPECT_THAT(
      sdk.calls,
      ElementsAre("Log Screen Apptimecode=2 Screenname=Home",
                  "Log ContentExit Apptimecode=2 Contentstrid=abc Contenttimecode=#75",
                  "Log ContentDeeplink Apptimecode=2 Eventname=Content deeplink",
                  "Log ContentAutoqueueuistarted Apptimecode=2 Eventname=autoQueueUIStarted "
                  "Contentstrid=abc",
                  "User Userconsentresponse=allow"));
}

TEST_F(Services, GoogleAnalyticsSendsHitsAndTimesWhatItWasTold) {
  CreskSettings::SetOtherTrackingCode("UA-1");
  CreskSettings::SetFlushInterval(30);
  CreskSettings::SetLogLevel(CreskLogLevel::INFO);
  auto& plugin = Provide<GoogleAnalyticsV4, RecordingGoogleAnalytics>();
  engine->RunFrame(1);
  api.Init();
  // The number before each equals sign is a custom dimension: 1 holds the device's id, 2 the
  // user's, 4 the headset and, further down, 3 the content's title.
  EXPECT_THAT(plugin.calls,
              ElementsAre("Start", "Event App/setUserId/-/- 2=anonymous_user",
                          "Event App/setKavrinId/-/- 1=" + CreskDeviceService::KavrinId(),
                          "Event App/newDevice/-/-", "Event App/open/-/- 4=Visor"));
  EXPECT_EQ(plugin.otherTrackingCode, "UA-1");
  EXPECT_EQ(plugin.dispatchPeriod, 30);
  EXPECT_TRUE(plugin.sendLaunchEvent);
  EXPECT_FALSE(plugin.dryRun);

  plugin.calls.clear();
  float now = 1;
  // The timers read `now` by reference, so adding to it moves their clock by an exact amount:
  // 90.25 seconds between start and exit become 90250 milliseconds.
  EventTimer::realTime = [&] { return now; };
  const TextMap reef{{"contentTitle", "Reef"}};
  api.ContentStart("abc");
  now += 90.25f;
  api.ContentExit("abc", 75, reef);
  // The first exit has used up the timer, so this one sends its event but no timing, and leaves
  // the one log line counted at the end.
  api.ContentExit("abc", 80);
  api.AppSearch("re", reef);
  api.ContentCanceled("abc", 42, reef);
  api.RegisterProperty("userConsentResponse", "allow");
  api.StartTimer("wait");
  now += 1;
  api.EndTimer("wait");
  api.LogScreen("Home");
  // These are 1.5, 2.5 and 3.5 milliseconds and are sent as 2, 2 and 4, because a half goes to the
  // even neighbour.
  for (const float seconds : {0.0015f, 0.0025f, 0.0035f}) {
    GoogleAnalyticsService::instance().LogTiming("Round", "half", seconds, "");
  }
  EXPECT_THAT(plugin.calls,
              ElementsAre("Event Content/start/abc/- 3=None", "Event Content/exit/abc/75 3=Reef",
                          "Timing Content/totalSeconds/90250/abc",
                          "Event Content/exit/abc/80 3=None", "Event Search/None/re/- 3=Reef",
                          "Event NextVideo/NextVideoUICanceled/abc/42 3=Reef",
                          "Event App/registerProperty/userConsentResponse : allow/-",
                          "Timing Timer/wait/1000/", "Screen Home", "Timing Round/half/2/",
                          "Timing Round/half/2/", "Timing Round/half/4/"));
  EXPECT_EQ(log.Count("Invalid Timing Entry. Likely EndTimer was called before StartTimer"), 1);
}

TEST_F(Services, GoogleAnalyticsWithoutATrackingCodeSendsAndTimesNothing) {
  // At this level the complaint about a timer that was never started would show in the log, which
  // gives the count of 0 at the end its meaning.
  CreskSettings::SetLogLevel(CreskLogLevel::INFO);
  auto& plugin = Provide<GoogleAnalyticsV4, RecordingGoogleAnalytics>();
  api.Init();
  api.ContentStart("abc");
  api.ContentExit("abc", 1);
  EXPECT_THAT(plugin.calls, ElementsAre());
  EXPECT_EQ(log.Count("No Google Analytics tracking code specified. Google Analytics Disabled."),
            1);
  // The exit after a start does not complain of a missing timer, so a disabled service leaves the
  // timers alone altogether.
  EXPECT_EQ(log.Count("Timer"), 0);
}

}  // namespace
}  // namespace tolm
