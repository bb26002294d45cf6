/*
 * Plays visits through the app while a local server takes the place of three analytics services
 * and a crash collector, then reads back what the app sent them. Each test writes its settings
 * with LiveIn before it opens the app, since they hold the country, the keys and the addresses of
 * that server. Checks that something arrives poll until it does; checks that nothing arrives come
 * after Finish, when the app can send no more.
 */
#include <csignal>

#include "journeys/JourneyTest.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using testing::HasSubstr;

constexpr std::array kServices{"/mixpanel/track", "/firebase/mp/collect", "/google/batch"};
constexpr const char* kCrashes = "/bugsnag/";

class ReportingTest : public JourneyTest {
 protected:
  ReportingTest() {
    AddFilm(1, {.seconds = 120}).title = "Reef";
    for (const char* path : kServices) collector.Put(path, "1");
    collector.Put(kCrashes, "");
  }

  // The country decides how a visit begins: with DE and FR the tests meet a question with Allow
  // and Don't allow, with US they go straight to the menu. Without keys the endpoints stay in the
  // settings, so anything sent all the same would still reach the collector and be seen.
  void LiveIn(const std::string& country, bool withKeys = true) {
    // Ends in a comma so that "country" can follow it; an empty text in its place leaves valid
    // JSON too. The word SECRET in the tokens, codes and keys lets one search of the log find any
    // of them.
    const char* keys = R"(
        "analytics": {"mixpanelToken": "SECRET1", "mixpanelDebugToken": "SECRET2", "flushInterval": 1,
                      "androidTrackingCode": "UA-SECRET3", "otherTrackingCode": "UA-SECRET4"},
        "firebase": {"app_id": "app", "api_secret": "SECRET5"}, "bugsnag": {"api_key": "SECRET6"},)";
    UseSettings(fmt::format(R"({{ {0} "country": "{1}", "endpoints": {{"mixpanel": "{2}/mixpanel",
        "firebase": "{2}/firebase", "google_analytics": "{2}/google", "bugsnag": "{2}/bugsnag"}} }})",
                            withKeys ? keys : "", country, collector.Url()));
  }

  std::string Received(const char* path) const {
    std::string bodies;
    for (const auto& request : collector.Requests(path)) bodies += request.body + '\n';
    return bodies;
  }

  /// Waits until the service has received these words, in this order.
  void Await(const char* path, const std::vector<std::string>& words) {
    SCOPED_TRACE(path);
    Until([&](const Report&) {
      const std::string received = Received(path);
      std::size_t at = 0;
      // Each search starts where the last word was found, and npos stays npos for the words that
      // follow, so one missing word fails the whole look.
      for (const std::string& word : words) at = received.find(word, at);
      return at != std::string::npos;
    });
  }

  // Looks once, without waiting, and leaves out the crash path, which needs a check of its own.
  void ExpectNothingSent() const {
    for (const char* path : kServices) EXPECT_THAT(collector.Requests(path), IsEmpty()) << path;
  }

  FileServer collector;
};

TEST_F(ReportingTest, NothingIsSentBeforeAnAnswerOrAfterARefusal) {
  LiveIn("DE");
  Open();
  // Pointing at Allow shows that the question is up without answering it.
  EXPECT_THAT(Do("point text Allow").tiles, IsEmpty());
  Finish();
  ExpectNothingSent();

  Open();
  Do("click text \"Don't allow\"\nwait state HOME\nclick tile 1\npoint text Stream");
  Finish();
  // No answer is given this time: the refusal from the visit before must still hold.
  OpenMenu();
  Do("click tile 1\npoint text Stream");
  Finish();
  ExpectNothingSent();
}

TEST_F(ReportingTest, WithoutKeysNobodyIsAskedAndNothingIsSent) {
  LiveIn("DE", false);
  OpenMenu();
  Do("click tile 1\npoint text Stream");
  Finish();
  ExpectNothingSent();
  EXPECT_THAT(collector.Requests(kCrashes), IsEmpty());
}

TEST_F(ReportingTest, AfterConsentAVisitArrivesInOrderAndTheQuestionIsNotRepeated) {
  LiveIn("FR");
  Open({"--verbose"});
  Do("click text Allow\nwait state HOME\nclick object search\nclick text r");
  Do("click tile 1\nclick text Download\nclick text Play");
  AwaitPlaying();
  Do("click\nwait state VIDEO_PAUSED");
  Await(kServices[0], {"App search", "Content download", "Content start", "Content pause"});
  Await(kServices[1], {"AppSearch", "ContentDownloadEnd", "ContentStart", "ContentPause"});
  Await(kServices[2], {"ec=Search", "downloadSeconds", "ea=start", "ea=pause"});
  EXPECT_THAT(Received(kServices[0]), HasSubstr(R"("contentTitle":"Reef")"));
  Finish();
  EXPECT_THAT(Log(), Not(HasSubstr("SECRET")));

  OpenMenu();
  // The collector still holds the first visit, so the words span both: newDevice comes before the
  // pause of that visit, returningDevice after the restart.
  Await(kServices[0], {"App newDevice", "Content pause", "App returningDevice"});
}

TEST_F(ReportingTest, WhatAFailingCollectorMissedArrivesAfterARestart) {
  LiveIn("US");
  for (const char* path : kServices) collector.Inject(path, {.status = 500}, 1000);
  OpenMenu();
  Do("click object search\nclick text r\nclick tile 1\npoint text Stream");
  Finish();

  // A second server, so that whatever it receives was sent after the restart. The search was made
  // only in the first visit, so finding it here means it was kept in between.
  FileServer repaired;
  for (const char* path : kServices) repaired.Put(path, "1");
  const std::string settings = ReadFile(folder / "config/tolm/settings.json").value();
  UseSettings(ReplaceAll(settings, collector.Url(), repaired.Url()));
  OpenMenu();
  for (const char* path : kServices) {
    Until([&](const Report&) {
      return std::ranges::any_of(repaired.Requests(path), [](const FileServer::Request& request) {
        return ToLower(request.body).find("search") != std::string::npos;
      });
    });
  }
}

TEST_F(ReportingTest, AFatalSignalIsReportedByTheNextStart) {
  LiveIn("US");
  OpenMenu();
  kill(Process().Id(), SIGABRT);
  // Waits until the first process is gone, because it is the next one that has to send the report.
  EXPECT_NE(Process().Finish(), 0);

  OpenMenu();
  Await(kCrashes, {"SIGABRT"});
}

}  // namespace
}  // namespace tolm
