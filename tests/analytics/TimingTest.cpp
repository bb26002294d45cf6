/*
 * Checks a least-recently-used cache, named event timers and a frame rate sampler. The cache and
 * the timers are called directly, the timers once on a clock the test moves by hand and once on
 * real time. The frame rate tests run engine frames of chosen lengths and read the reports from a
 * bus recorder. Those lengths are exact in binary, so their sums meet the limits without rounding
 * errors.
 */
#include <chrono>

#include "analytics/settings/CreskSettings.h"
#include "analytics/timing/EventTimer.h"
#include "analytics/timing/FPSCalculator.h"
#include "analytics/timing/LRUCache.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Headset.h"
#include "support/BusRecorder.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using Timing = EngineTest;

// Asks with Exists because Get would count as a use and change the order under test. The answer
// follows the fixed list of keys, not the age of the entries.
std::vector<std::string> Present(const LRUCache<std::string, int>& cache) {
  std::vector<std::string> present;
  for (const char* key : {"a", "b", "c", "d", "e"}) {
    if (cache.Exists(key)) present.emplace_back(key);
  }
  return present;
}

TEST_F(Timing, TheCacheDropsTheEntryUsedLeastRecently) {
  LRUCache<std::string, int> cache(3);
  cache.Add("a", 1);
  cache.Add("b", 2);
  cache.Add("c", 3);
  // This read makes a the newest, so the order is b, c, a and adding d drops b.
  EXPECT_EQ(cache.Get("a"), 1);
  EXPECT_TRUE(cache.Exists("b"));  // Not a use: b stays the oldest.
  cache.Add("d", 4);
  EXPECT_THAT(Present(cache), ElementsAre("a", "c", "d"));

  // Adding a key again renews it without making room: c, d, a.
  cache.Add("a", 5);
  EXPECT_THAT(Present(cache), ElementsAre("a", "c", "d"));
  cache.Add("e", 6);
  EXPECT_THAT(Present(cache), ElementsAre("a", "d", "e"));
  EXPECT_EQ(cache.Get("a"), 5);

  // The entry c made room for e, so both calls miss and answer the int default 0.
  EXPECT_EQ(cache.Remove("c"), 0);
  EXPECT_EQ(cache.Get("c"), 0);
  EXPECT_THAT(Present(cache), ElementsAre("a", "d", "e"));
  EXPECT_EQ(log.Count("Adding existing entry a to LRU Cache. Will remove and re-add"), 1);
  // The two removals are b for d and c for e; adding a again caused none.
  EXPECT_EQ(log.Count("LRU Cache at capacity. Removing first item"), 2);
  EXPECT_EQ(log.Count("Key c not found in LRU Remove. Returning default value"), 1);
  EXPECT_EQ(log.Count("Key c not found in LRU Get. Returning default value"), 1);
}

TEST_F(Timing, ATimerCountsFromItsLastStartAndEndsOnce) {
  float now = 1;
  // The clock reads now by reference, so raising now is what makes time pass.
  EventTimer::realTime = [&] { return now; };
  EventTimer::StartTimer("film");
  now += 2;
  EventTimer::StartTimer("film");
  now += 0.5f;
  // The second start replaced the first, so the answer is 0.5 and not 2.5.
  EXPECT_EQ(EventTimer::EndTimer("film"), 0.5f);
  EXPECT_EQ(EventTimer::EndTimer("film"), 0);
  EXPECT_EQ(EventTimer::EndTimer("never"), 0);
  EXPECT_EQ(log.Count("End timer returned 0"), 2);
  EventTimer::StartTimer("click");
  EXPECT_EQ(EventTimer::EndTimer("click"), 0) << "no time passed, and none is made up";

  // The loop starts one timer more than the cache holds, which pushes out timer 0 and keeps timer
  // 1.
  for (int timer = 0; timer <= EventTimer::TimerCacheCapacity; ++timer) {
    EventTimer::StartTimer(std::to_string(timer));
  }
  now += 1;
  EXPECT_EQ(EventTimer::EndTimer("0"), 0);
  EXPECT_EQ(EventTimer::EndTimer("1"), 1);
}

TEST_F(Timing, ATimerRunsOnRealTimeWhileTheFrameClockStandsStill) {
  const std::int64_t frames = Time::FrameCount();
  EventTimer::StartTimer("spell");
  // Taken after the timer has started, so the timer's span is at least the 3 ms waited here.
  const auto begun = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - begun < std::chrono::milliseconds(3)) {
  }
  EXPECT_GE(EventTimer::EndTimer("spell"), 0.003f);
  EXPECT_EQ(Time::FrameCount(), frames) << "no frame ran";
}

class FrameRate : public EngineTest {
 protected:
  FrameRate() { CreskSettings::SetFrameRateWindowInSeconds(2); }

  /// A sampler that sees frames of these lengths, in seconds.
  void Sample(float target, const std::vector<std::pair<int, double>>& frames) {
    // Each call has a sampler of its own, so a part of a window left at the end does not carry
    // over to the next call.
    SceneObject& object = SceneObject::Create("sampler");
    object.Add<FPSCalculator>().SetTargetFrameRate(target);
    for (const auto& [count, seconds] : frames) {
      for (int frame = 0; frame < count; ++frame) engine->RunFrame(seconds);
    }
    object.DestroyNow();
  }

  /// The reports so far, as average, highest and lowest.
  std::vector<std::string> Reports() const {
    // The events pile up over the whole test, so an expectation lists the earlier reports too. The
    // fourth number is the window's length in seconds.
    std::vector<std::string> reports;
    for (const auto& event : bus.events) {
      reports.push_back(event.Text("fpsAverage") + " " + event.Text("fpsMax") + " " +
                        event.Text("fpsMin") + " " + event.Text("fpsReportWindowInSeconds"));
    }
    return reports;
  }

  // Belongs to the fixture and not to the engine, so it still holds what was sent while
  // engine.reset() tore the engine down.
  BusRecorder bus;
};

TEST_F(FrameRate, AWindowIsReportedWhenASampleFellBelowTheTarget) {
  // A window of 2 s ends with the frame that passes it; a sample ends past a quarter second.
  const std::vector<std::pair<int, double>> steady{{17, 0.125}};  // samples of 8
  // The window lasts 0.375 + 0.5 + 1.1875 = 2.0625 s, and the five samples average (8 + 4 + 3 ×
  // 16) / 5 = 12.
  const std::vector<std::pair<int, double>> mixed{{3, 0.125},     // a sample of 8
                                                  {2, 0.25},      // one of 4
                                                  {19, 0.0625}};  // three of 16, and a part
  // Halves need samples of 2 s: 1.5, then 2.5, then a frame that ends a window of 4 s.
  const std::vector<std::pair<int, double>> halves{
      {2, 0.125}, {1, 1.75}, {4, 0.0625}, {1, 1.75}, {1, 0.0625}};
  // Samples of 8 meet a target of 8, so nothing is reported; with a target of 9 the same frames
  // are.
  Sample(8, steady);
  EXPECT_THAT(Reports(), ElementsAre());

  Sample(9, steady);
  Sample(0, steady);  // No headset: every window counts.
  Sample(9, mixed);
  CreskSettings::SetFrameRateWindowInSeconds(4);
  Sample(9, halves);  // Each half goes to the even neighbour.
  CreskSettings::SetFrameRateWindowInSeconds(2);
  EXPECT_THAT(Reports(), ElementsAre("8 8 8 2", "8 8 8 2", "12 16 4 2", "2 2 2 4"));

  // With the user absent the same frames add no report, and the count stays at 4.
  Headset::isUserAbsent = true;
  Sample(9, steady);
  EXPECT_EQ(Reports().size(), 4);
}

TEST_F(FrameRate, QuittingReportsTheWindowSoFar) {
  SceneObject::Create("sampler").Add<FPSCalculator>().SetTargetFrameRate(60);
  // Half a second is far short of the window, but its first five frames make a sample of 5 /
  // 0.3125 = 16. The report still names the window as set, 2, not the time that passed.
  for (int frame = 0; frame < 8; ++frame) engine->RunFrame(0.0625);
  engine.reset();
  EXPECT_THAT(Reports(), ElementsAre("16 16 16 2"));
}

TEST_F(FrameRate, QuittingBeforeTheFirstSampleReportsNothing) {
  SceneObject::Create("sampler").Add<FPSCalculator>().SetTargetFrameRate(60);
  // One frame of 0.125 s is less than a quarter second, so there is no sample to report.
  engine->RunFrame(0.125);
  engine.reset();
  EXPECT_THAT(Reports(), ElementsAre());
}

}  // namespace
}  // namespace tolm
