/*
 * Checks the way between the download plugin and the app, with a fake plugin in place of the real
 * one. Text messages posted to the receiver become typed events after a few frames, and
 * `DownloadEvents` writes those down. In the other direction, the app's queries and settings reach
 * the fake's fields. The cache stands between the two, so a test that changes the fake directly
 * sees the old answer until an event or a state change arrives.
 */
#include "catalogue/DownloadEvents.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/downloads/Downloader.h"
#include "platform/engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/FakeCatalogue.h"

namespace tolm {
namespace {

using State = DownloaderGlobals::DownloadState;

class DownloadBridgeTest : public EngineTest {
 protected:
  // Members are made before this body runs, so `events` is subscribed by the time the objects
  // exist.
  DownloadBridgeTest() { FakeCatalogue::BuildObjects(); }

  FakeCatalogue fake;
  DownloadEvents events;
};

TEST_F(DownloadBridgeTest, MessagesBecomeEvents) {
  // A message with too few or too many fields, or with a negative number, raises nothing. Text
  // that is no number counts as 0, as does a progress that is not finite, and "0,25" is not read
  // as a quarter. A failure raises two events, the state first and then the error.
  const struct {
    const char* method;
    const char* text;
    std::vector<std::string> raised;
  } cases[] = {
      {"OnServiceStateChanged", "7", {"7 service"}},
      {"OnServiceStateChanged", "1;2", {"0 service"}},
      {"OnServiceStateChanged", "-1", {}},
      {"OnDownloadAdded", "12;1", {"12 SetToDownload"}},
      {"OnDownloadAdded", "12;5", {"12 NotDownloaded"}},
      {"OnDownloadAdded", "12", {}},
      {"OnDownloadAdded", "12;1;0", {}},
      {"OnContentStateChanged", " +12 ;5", {"12 DownloadedWithUpdate"}},
      {"OnContentStateChanged", "12;2", {"12 NotDownloaded"}},
      {"OnContentStateChanged", "12;9", {"12 9"}},
      {"OnContentStateChanged", "abc;0", {"0 Downloading"}},
      {"OnContentStateChanged", "-1;3", {}},
      {"OnContentStateChanged", "12;-1", {}},
      {"OnProgressChanged", "12;0.25", {"12 at 0.25"}},
      {"OnProgressChanged", "12;0,25", {"12 at 0"}},
      {"OnProgressChanged", "12;nan", {"12 at 0"}},
      {"OnProgressChanged", "12;-inf", {"12 at 0"}},
      {"OnDownloadCompleted", "12; True", {"12 streams"}},
      {"OnDownloadCompleted", "12;no", {"12 Downloaded"}},
      {"OnDownloadFailed", "12;FULL;x", {"12 NotDownloaded", "12 failed FULL"}},
      {"OnDownloadFailed", "12", {}},
      {"OnContentDeleted", "12", {"12 NotDownloaded"}},
  };
  // A later scene's copy must neither take the messages nor double them.
  SceneObject::Create(DownloadPlugin::kReceiver).Add<ContentDownloader>();
  for (const auto& [method, text, raised] : cases) {
    events.lines.clear();
    Messages::Post(DownloadPlugin::kReceiver, method, text);
    // Posting does not deliver at once. The message arrives while the frames run.
    RunFrames();
    EXPECT_EQ(events.lines, raised) << method << " " << text;
  }
}

TEST_F(DownloadBridgeTest, TheCacheAsksOnceAndThenFollowsEvents) {
  DownloadStateCache& cache = *DownloadStateCache::Instance;
  EXPECT_EQ(cache.GetCachedDownloadState(12), State::NotDownloaded);
  // Changed without an event, so the cache must go on giving its first answer.
  fake.downloads.states[12] = DownloadPlugin::ContentState::DOWNLOADED_WITH_UPDATE;
  EXPECT_EQ(cache.GetCachedDownloadState(12), State::NotDownloaded);

  fake.downloads.Progress(12, 0.5f);
  fake.downloads.Add(12);
  RunFrames();
  // Again without an event: the cache keeps the 0.5 that came as a message. The state change below
  // makes it ask anew and get 0.75.
  fake.downloads.progress[12] = 0.75f;
  EXPECT_EQ(cache.GetCachedProgress(12), 0.5f);
  cache.DownloadStateChanged(12, State::SetToDownload);
  EXPECT_EQ(cache.GetCachedProgress(12), 0.75f);

  Downloader::CancelDownload(12);
  // The cancelling shows at once. Once the frames have run, the plugin's own state, set above,
  // takes its place.
  EXPECT_EQ(cache.GetCachedDownloadState(12), State::Canceling);
  RunFrames();
  EXPECT_EQ(cache.GetCachedDownloadState(12), State::DownloadedWithUpdate);
  EXPECT_EQ(Scenes::FindObject("_Downloader"), &Downloader::instance().Owner());
}

TEST_F(DownloadBridgeTest, QueriesReadThePluginsAnswersAsTheAppNamesThem) {
  using Plugin = DownloadPlugin::ContentState;
  // Cancelled, failed and unknown answers, such as 7, are all read as not downloaded.
  const std::pair<Plugin, State> states[] = {
      {Plugin::CANCELED, State::NotDownloaded},
      {Plugin::ERROR, State::NotDownloaded},
      {Plugin::DOWNLOADED_WITH_UPDATE, State::DownloadedWithUpdate},
      {Plugin::DOWNLOADED, State::Downloaded},
      {Plugin(7), State::NotDownloaded},
  };
  for (int id = 1; const auto& [answer, state] : states) {
    fake.downloads.states[id] = answer;
    EXPECT_EQ(Downloader::GetDownloadState(id++), state) << static_cast<int>(answer);
  }

  // Empty entries and those that are not numbers are passed over, leaving 3 and 4.
  fake.downloads.allDownloads = "3,x,4,,";
  EXPECT_THAT(ContentDownloader::GetAllDownloads(), testing::ElementsAre(3, 4));
  fake.downloads.allDownloads = ",,,";
  EXPECT_THAT(ContentDownloader::GetAllDownloads(), testing::IsEmpty());

  Downloader::SetWiFiOnly(true);
  EXPECT_TRUE(fake.downloads.wifiOnly && Downloader::GetWiFiOnly());
  EXPECT_EQ(log.Count("++++++++++++ Wifi only set to : TRUE +++++++++++++++++++"), 1);
}

// An exception in one queued action is caught there, so the action queued behind it still runs.
TEST_F(DownloadBridgeTest, AFailingActionDoesNotHoldUpTheOthers) {
  int ran = 0;
  Downloader::instance().QueueAction([] { throw std::runtime_error("on purpose"); });
  Downloader::instance().QueueAction([&] { ++ran; });
  RunFrames(3);
  EXPECT_EQ(ran, 1);
  // Declares the exception thrown above, so that the fixture expects one fault.
  expectedFaults = 1;
}

}  // namespace
}  // namespace tolm
