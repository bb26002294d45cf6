/*
 * Plays a film whose sound lies in separate tracks that are missing at first, and checks that the
 * player gets no call before they arrive. Emptying lackingSound stands for the arrival, and after
 * thirty seconds without it a dialog takes the film's place.
 */
#include "player/PlaybackTest.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SeparateSoundTest : public PlaybackTest {
 protected:
  // The embedded kind is empty so that the tracks decide, which gives the EXTERNAL in the create
  // call. The 1 matches the number passed to Watch.
  SeparateSoundTest() {
    FakeFilm& film = catalogue.content.films.front();
    film.tracks = {"north.m4a", "east.m4a"};
    film.audio = "";
    catalogue.downloads.lackingSound = {1};
  }
};

TEST_F(SeparateSoundTest, AStreamedFilmStartsWhenItsSoundArrives) {
  Watch(1);
  // Stays inside the thirty-second limit.
  RunSeconds(25);
  EXPECT_THAT(players.calls, IsEmpty());
  EXPECT_FALSE(catalogue.downloads.paused) << "downloads go on while the sound is awaited";

  // The viewer has looked to the right while waiting.
  Input::Next().head = Euler(0, 90, 0);
  RunFrames();
  catalogue.downloads.lackingSound.clear();
  RunFrames(5);
  const Transform& head = Camera::Main()->GetTransform();
  const Vector3 ahead = head.Position() + head.Forward() * Overlay().uiDistance;
  EXPECT_NEAR(glm::distance(Overlay().GetTransform().Position(), ahead), 0, 0.01)
      << "the sign without its text stands where the viewer looks";
  EXPECT_THAT(players.calls, ElementsAre("create STREAMING EXTERNAL",
                                         "setDataSource film.mp4 north.m4a east.m4a", "start"));
  EXPECT_TRUE(catalogue.downloads.paused);
  EXPECT_FALSE(Overlay().bufferingCanvas->Enabled());
}

TEST_F(SeparateSoundTest, SoundStillMissingAfterThirtySecondsEndsInADialogAndNoFilm) {
  Watch(1);
  RunSeconds(31);
  EXPECT_TRUE(ErrorSystem::errorVisible());
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::VideoPlayerError);
  // Sound that comes after the dialog must no longer start the film.
  catalogue.downloads.lackingSound.clear();
  RunSeconds(1);
  EXPECT_THAT(players.calls, IsEmpty());
  EXPECT_FALSE(catalogue.downloads.paused);
}

}  // namespace
}  // namespace tolm
