/*
 * Builds small scenes around the demo components, runs them by frames or seconds, and checks which
 * objects end up active. The builders wire references, sliders and tracks before the components
 * start, and later steps move sliders or let time pass. The last test needs no scene and checks
 * the text for pairs of error codes.
 */
#include "player/legacy/TolmStandaloneVideoPlayerLibrary.h"
#include "player/legacy/demos/AutoQueueDemoController.h"
#include "player/legacy/demos/Placeholders.h"
#include "player/legacy/demos/TimelineDemo.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using DemoComponents = EngineTest;

TEST_F(DemoComponents, TheTimelineBenchShowsItsObjectBetweenTheSliders) {
  Ref<TimelineDemo> demo;
  Build([&](SceneObject& object) {
    demo = object.Add<TimelineDemo>();
    demo->director = object.Add<SimpleTimelineRunner>();
    demo->obj = object.AddChild("shown");
    // Goes through the addresses of the three members, so that the sliders are assigned into the
    // demo itself.
    for (Ref<Slider>* slider : {&demo->startSlider, &demo->endSlider, &demo->timeSlider}) {
      *slider = object.AddChild("slider").Add<Slider>();
      (*slider)->maxValue = 30;
    }
  });
  demo->startSlider->SetValue(2);
  demo->endSlider->SetValue(4);
  RunFrames();
  EXPECT_FALSE(demo->obj->ActiveSelf());

  // 2.5 lies between the start at 2 and the end at 4, so the object is shown.
  demo->timeSlider->SetValue(2.5f);
  RunFrames();
  EXPECT_TRUE(demo->obj->ActiveSelf());
  EXPECT_EQ(log.Count("OnProgress2.5"), 1);

  // The director now moves the time by itself: 2.5 plus 2 seconds is 4.5, which is past the end at
  // 4.
  demo->director->autoUpdateTime = true;
  RunSeconds(2);
  EXPECT_FALSE(demo->obj->ActiveSelf());
  EXPECT_NEAR(demo->timeSlider->Value(), 4.5, 0.1);
  EXPECT_EQ(log.Count("OnStart") + log.Count("OnEnd"), 2);
}

TEST_F(DemoComponents, TheCreditsTrackAloneIsMovedTwelveSecondsAhead) {
  Ref<SceneObject> panel, other;
  Build([&](SceneObject& object) {
    panel = object.AddChild("panel");
    other = object.AddChild("other");
    auto& demo = object.Add<AutoQueueDemoController>();
    demo.autoQueue = panel->Add<AutoQueue>();
    demo.director = object.Add<TimelinePlayer>();
    // Both tracks get the same single clip of 12 seconds, so any difference between them comes
    // from the name "Credits" and its panel.
    const auto track = [](SceneObject& target) {
      return std::make_shared<ActivationTrack>(ActivationTrack{target, {{.duration = 12}}});
    };
    demo.director->outputs = {{"Titles", track(*other)}, {"Credits", track(*panel)}};
  });
  // Just before and just after the 12 second mark, the two objects must change places.
  RunSeconds(11.9);
  EXPECT_TRUE(!panel->ActiveSelf() && other->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(panel->ActiveSelf() && !other->ActiveSelf());
  // The clock is now at 11.9 + 0.2 + 24.1 = 36.2 seconds, and the panel's clip is over.
  RunSeconds(24.1);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DemoComponents, TheNotSupportedNoticeHidesItsFirstChildIfItHasOne) {
  // This object has no children, and adding the component must still work.
  SceneObject::Create("bare").Add<QXLNotSupportedUI>();
  const SceneObject& notice = Build([](SceneObject& object) {
    // Added before the children exist, so the hiding has to wait until the builder is done.
    object.Add<QXLNotSupportedUI>();
    object.AddChild("first");
    object.AddChild("second");
  });
  EXPECT_FALSE(notice.FindChild("first")->ActiveSelf());
  EXPECT_TRUE(notice.FindChild("second")->ActiveSelf());
}

TEST(PlayerErrorText, CallsStrangeAndMisplacedCodesUnknown) {
  const auto text = [](int code, int extra) {
    return Tolm::TolmStandaloneVideoPlayerLibrary::GetErrorString(Tolm::MEDIAPLAYER_ERROR{code},
                                                                  Tolm::MEDIAPLAYER_ERROR{extra});
  };
  // A code is named plainly only in its proper place. -1004 as the first code and 1 as the second
  // keep their names but get "Unknown error" in front, and a code without a name, such as 7, is
  // shown as its number.
  EXPECT_EQ(text(100, -110), "MEDIA_ERROR_SERVER_DIED MEDIA_ERROR_TIMED_OUT");
  EXPECT_EQ(text(-1004, 1), "Unknown error MEDIA_ERROR_IO Unknown error MEDIA_ERROR_UNKNOWN");
  EXPECT_EQ(text(7, -8), "Unknown error 7 Unknown error -8");
}

}  // namespace
}  // namespace tolm
