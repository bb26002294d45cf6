/*
 * Tests the crash reporter's set-up: the release stage taken from the build, the single
 * configuration by the first starter with a key, and the breadcrumbs that events leave. The
 * fixture provides a recording reporter and a build description as services, so a test changes the
 * one and reads the calls made on the other.
 */
#include "analytics/core/CreskAPI.h"
#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"
#include "analytics/crash/BugsnagInit.h"
#include "analytics/crash/CreskBugsnagService.h"
#include "platform/engine/core/Service.h"
#include "platform/host/BuildConfig.h"
#include "support/EngineTest.h"
#include "support/RecordingBugsnag.h"

namespace tolm {
namespace {

using testing::ElementsAre;

class Crash : public EngineTest {
 protected:
  /// A starter with this key, as a start-up scene makes it.
  Ref<SceneObject> Starter(const std::string& key) {
    return Build([&](SceneObject& object) { object.Add<BugsnagInit>().DaydreamApiKey = key; });
  }

  RecordingBugsnag& reporter = Provide<Bugsnag, RecordingBugsnag>();
  BuildConfig& build = Provide<BuildConfig, BuildConfig>();
};

TEST_F(Crash, TheReleaseStageFollowsTheBuild) {
  using enum BugsnagInit::BuildType;
  // The channel does not decide alone: the last row has the same channel as the first but another
  // package, and gives TESTING.
  for (const auto& [package, channel, type] :
       std::vector<std::tuple<std::string, std::string, BugsnagInit::BuildType>>{
           {"com.tarnwickhollow.tolmcardboard", "production", RELEASE},
           {"com.tarnwickhollow.tolmcardboard", "development", DEVELOP},
           {"com.tarnwickhollow.tolmcardboard", "nightly", TESTING},
           {"com.kavrin.testing01", "production", TESTING}}) {
    build.APPLICATION_ID = package;
    build.BUGSNAG_CHANNEL = channel;
    EXPECT_EQ(BugsnagInit::getBuildType(), type) << package << " " << channel;
  }
  // With no build description at all, the answer falls back to TESTING.
  Service<BuildConfig>::Provide(nullptr);
  EXPECT_EQ(BugsnagInit::getBuildType(), TESTING);
}

TEST_F(Crash, TheFirstStarterWithAKeyConfiguresTheReporterOnce) {
  const Ref<SceneObject> keyless = Starter("");
  RunFrames();
  // A starter without a key removes its own object, so the reference turns false, and it leaves
  // the set-up to a later starter.
  EXPECT_FALSE(keyless);
  EXPECT_THAT(reporter.calls, ElementsAre());

  const Ref<SceneObject> first = Starter("key");
  const Ref<SceneObject> second = Starter("other key");
  RunFrames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_THAT(
      reporter.calls,
      ElementsAre("start key", "notify stages testing,development,production", "stage production",
                  "sessions false", "auto true", "unique 5", "breadcrumbs 25", "level 4"));
}

TEST_F(Crash, EveryEventButTheFrameRateLeavesABreadcrumb) {
  CreskBugsnagService::instance().Init();
  engine->RunFrame(2);
  CreskAPI::analytics().AppClick("Play");
  EventManager::TriggerEvent(CreskEventConstants::FPS, {{"fpsMin", 30.0}});
  EXPECT_THAT(reporter.calls, ElementsAre("breadcrumb AppClick appTimecode=2 linkName=Play"));
  // Both counts are 1, so FPS is the only event that could not be registered.
  EXPECT_EQ(log.Count("Cresk[WARNING]:Unable to register event: FPS"), 1);
  EXPECT_EQ(log.Count("Unable to register event"), 1);
}

}  // namespace
}  // namespace tolm
