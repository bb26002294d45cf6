/*
 * Starts the app with a small catalogue and reads what analytics puts on the bus when consent is
 * checked, the screen changes or a download moves on. The tests drive the app's states or raise
 * the downloaders' global events themselves. Reports then turns the events they ask for into text
 * lines, in the order in which they were raised.
 */
#include <fmt/format.h>

#include "analytics/consent/CreskEventListener.h"
#include "analytics/settings/CreskSettings.h"
#include "catalogue/downloads/DownloaderGlobals.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using enum StateController::eState;

/// The app's screens and downloads as analytics hears of them, outside Europe.
class ListenerTest : public AppTest {
 protected:
  // The films have the ids 1 and 2, so the 9 used further down is a film that the catalogue does
  // not know.
  ListenerTest() { catalogue.content.AddFilms(2); }

  /// Each report of these events as its name and its properties, the time left out.
  std::vector<std::string> Reports(const std::vector<std::string>& names) const {
    std::vector<std::string> reports;
    for (const auto& event : bus.events) {
      // Events with other names are dropped without a trace, so a test proves nothing about a name
      // it does not list.
      if (std::ranges::find(names, event.name) == names.end()) continue;
      std::string line = event.name;
      for (const auto& [key, value] : event.param) {
        // The time depends on how many frames a test has run, which would make the expected lines
        // brittle.
        if (key != "appTimecode") line += fmt::format(" {}={}", key, ToText(value));
      }
      reports.push_back(line);
    }
    return reports;
  }

  BusRecorder bus;
};

/// Its check for Europe fails; whether analytics may run regardless is the test's to say.
class FailingConsentCheck : public NoConsentNeeded {
 public:
  explicit FailingConsentCheck(bool safe) : safe(safe) {}
  bool safeToUseAnalyticsIfError() override { return safe; }
  // Throws before the listener is told anything, so the start has to settle the matter without a
  // result.
  void checkForEU(bool, std::shared_ptr<GDPRResultsListener>) override {
    throw std::runtime_error("no answer from the consent service");
  }

 private:
  const bool safe;
};

class FailedCheckTest : public ListenerTest, public testing::WithParamInterface<bool> {};

TEST_P(FailedCheckTest, AsksNobodyAndRunsAnalyticsOnlyWhereThatIsSafe) {
  const bool safe = GetParam();
  // Provided before the app starts, because the check is made during the start.
  Provide<ConsentPlugin, FailingConsentCheck>(safe);
  StartAtHome();
  EXPECT_FALSE(CreskEventListener::waitForUserConsent);
  EXPECT_EQ(CreskSettings::DisableAll(), !safe);
  // The exception ends as one line in the log and does not reach the caller of the start.
  EXPECT_EQ(log.Count("no answer from the consent service"), 1);
}

INSTANTIATE_TEST_SUITE_P(SafeOrNot, FailedCheckTest, testing::Bool());

TEST_F(ListenerTest, EachNewStateIsReportedOnceAsAScreen) {
  StartAtHome();
  ClickText("Film 1");
  ASSERT_TRUE(RunUntilState(CONTENT_DETAIL));
  // Setting the state it already has adds no report. SETTINGS does add one, with an empty screen
  // name.
  StateController::instance->SetState(CONTENT_DETAIL);
  StateController::instance->SetState(SETTINGS);
  EXPECT_THAT(Reports({"LogScreen"}),
              ElementsAre("LogScreen screenName=Startup", "LogScreen screenName=Transition Scene",
                          "LogScreen screenName=Content List",
                          "LogScreen contentStrId=film-1 contentTitle=Film 1 contentState=online "
                          "contentLocation=remote screenName=Content Detail",
                          "LogScreen screenName="));
}

TEST_F(ListenerTest, DownloadsAreReportedByTheirState) {
  // Film 2 is streamed, so its Downloading gives no contentDownloadStart, and its failure is named
  // streamDownloadFailed instead of downloadError.
  catalogue.downloads.streaming.insert(2);
  StartAtHome();
  using enum DownloaderGlobals::DownloadState;
  // DownloadedWithUpdate gives none of the four reports. The end of film 1 comes from the last
  // row, which is why it follows the queue event of film 9 in the expected list.
  for (const auto& [film, state] :
       std::vector<std::pair<int, DownloaderGlobals::DownloadState>>{{1, Downloading},
                                                                     {1, DownloadedWithUpdate},
                                                                     {2, Downloading},
                                                                     {9, SetToDownload},
                                                                     {1, Downloaded}}) {
    DownloaderGlobals::Del_OnContentStateChanged.Raise(film, state);
  }
  DownloaderGlobals::Del_OnDownloadFailed.Raise(2, "gone");
  // Nothing is known of film 9, so its title and the other details are reported as Unknown.
  DownloaderGlobals::Del_OnDownloadFailed.Raise(9, "INSUFFICIENT_STORAGE");

  constexpr const char* kFilm1 =
      "contentType=video contentTitle=Film 1 contentState=online "
      "contentLocation=remote contentId=1 contentStrId=film-1";
  EXPECT_THAT(
      Reports({"contentDownloadStart", "contentDownloadEnd", "appEvent", "appError"}),
      ElementsAre(
          fmt::format("contentDownloadStart {}", kFilm1),
          "appEvent contentType=video contentTitle=Unknown contentId=9 "
          "eventName=contentDownloadQueue",
          fmt::format("contentDownloadEnd {}", kFilm1),
          "appError contentType=video contentTitle=Film 2 contentStrId=film-2 "
          "contentState=online contentLocation=remote error=streamDownloadFailed detail=gone",
          "appError contentType=video contentTitle=Unknown contentStrId=Unknown "
          "contentState=Unknown contentLocation=Unknown error=downloadError "
          "detail=INSUFFICIENT_STORAGE"));
}

}  // namespace
}  // namespace tolm
