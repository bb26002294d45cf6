/*
 * Feeds literal inputs to static functions of the player classes and compares the results, without
 * a scene or a running film. The alignment, the length and the last position are static members of
 * the controller that outlive a test, so the cases write what they need before they read it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/VideoPlayerController.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"

namespace tolm {
namespace {

// One catalogue text beside what each of the two readers must make of it. The table fills the
// fields by position.
struct LayoutReading {
  const char* text;
  VideoAlignment alignment;
  JuxPlayer::FORMAT sphere;
};

// The player and the sphere read the catalogue's layout each in their own way, and an unknown
// text means something else to each.
TEST(PlayerReadings, TheLayoutTextIsReadExactlyAndUnknownTextsDifferByReader) {
  using enum VideoAlignment;
  using Sphere = JuxPlayer::FORMAT;
  // Only the sphere's column proves that "MONO" and the text with a trailing space go unmatched,
  // because the alignment falls back to MONO anyway.
  const LayoutReading readings[] = {
      {"stereo_left_right", STEREO_LR, Sphere::STEREO_LEFT_RIGHT},
      {"stereo_top_bottom", STEREO_TB, Sphere::STEREO_TOP_BOTTOM},
      {"mono", MONO, Sphere::MONO},
      {"mono_left_only", MONO_LEFT_ONLY, Sphere::STEREO_TOP_BOTTOM},
      {"mono_bottom_only", MONO_BOTTOM_ONLY, Sphere::STEREO_TOP_BOTTOM},
      {"MONO", MONO, Sphere::STEREO_TOP_BOTTOM},
      {"stereo_top_bottom ", MONO, Sphere::STEREO_TOP_BOTTOM},
      {"", MONO, Sphere::STEREO_TOP_BOTTOM},
  };
  for (const auto& [text, alignment, sphere] : readings) {
    // The reading comes back through the static videoAlignment, not as a return value.
    VideoPlayerController::ResetVideoAlignment(text);
    EXPECT_EQ(VideoPlayerController::videoAlignment, alignment) << '"' << text << '"';
    EXPECT_EQ(JuxPlayer::GetVideoFormatFromString(text), sphere) << '"' << text << '"';
  }
}

// The third argument is the embedded kind, and when it is given it outranks the tracks.
TEST(PlayerReadings, SeparateTracksMakeTheSoundExternalOnlyWithoutAnEmbeddedKind) {
  using enum JuxPlayer::AUDIO;
  const std::vector<std::string> tracks{"north.m4a"};
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", tracks, ""), EXTERNAL);
  // A list that holds one empty name counts like an empty list.
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", {""}, ""), STEREO);
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", {}, ""), STEREO);
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", tracks, "binaural"), BINAURAL);
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", {}, "ambisonic"), AMBISONIC);
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", {}, "external"), EXTERNAL);
  // The match heeds case, and a kind that is not known gives STEREO even though a track is named.
  EXPECT_EQ(JuxPlayer::GetAudioTypeFromContent("", tracks, "Ambisonic"), STEREO);
}

TEST(PlayerReadings, ALengthIsNeverZeroAndNoPositionIsTakenWithoutOne) {
  // With a length of zero the position is refused, so the 7 has to survive.
  VideoPlayerController::Duration = 0;
  VideoPlayerController::LastRenderTime = 7;
  VideoPlayerController::SetTimeInMilliseconds(5000);
  EXPECT_EQ(VideoPlayerController::LastRenderTime, 7);

  // One second is the floor, whether the input is zero or negative and in either unit.
  VideoPlayerController::SetDurationInMilliseconds(0);
  EXPECT_EQ(VideoPlayerController::Duration, 1);
  VideoPlayerController::SetDurationInSeconds(-3);
  EXPECT_EQ(VideoPlayerController::Duration, 1);
  VideoPlayerController::SetDurationInMilliseconds(125'500);
  VideoPlayerController::SetTimeInMilliseconds(5000);
  EXPECT_EQ(VideoPlayerController::Duration, 125.5f);
  EXPECT_EQ(VideoPlayerController::LastRenderTime, 5);
}

TEST(PlayerReadings, TimesShowHoursMinutesAndWholeSeconds) {
  using Overlay = CanvasBasedVideoPlaybackUI;
  EXPECT_EQ(Overlay::formatTimeString(0), "00:00:00");
  // Fractions are cut off, not rounded up to a full minute.
  EXPECT_EQ(Overlay::formatTimeString(59.9f), "00:00:59");
  EXPECT_EQ(Overlay::formatTimeString(200), "00:03:20");
  EXPECT_EQ(Overlay::formatTimeString(3725), "01:02:05");
  // 90061 is 86400 + 3600 + 60 + 1, and the hours wrap at 24.
  EXPECT_EQ(Overlay::formatTimeString(90'061), "01:01:01") << "a day is dropped";
}

}  // namespace
}  // namespace tolm
