#include "player/PlaybackTest.h"
#include "player/VideoSceneController.h"

namespace tolm {
namespace {

using testing::ElementsAre;

// Films 1 and 2 can be streamed; 3 is being downloaded and 4 waits in the queue; 5 has an update
// coming; 6 says nothing of streaming; 7 cannot be streamed, but 8 is on the device; 9 is missing.
class NextFilmTest : public PlaybackTest {
 protected:
  NextFilmTest() {
    catalogue.content.films.clear();
    catalogue.content.AddFilms(8);
    for (FakeFilm& film : catalogue.content.films) {
      if (film.id == 6) continue;
      film.json += fmt::format(R"(, "ext": {{"stream_available": {}}})", film.id < 7);
    }
    catalogue.downloads.queue = {3, 4};
    catalogue.downloads.states[5] = DownloadPlugin::ContentState::DOWNLOADED_WITH_UPDATE;
    catalogue.downloads.states[8] = DownloadPlugin::ContentState::DOWNLOADED;
  }
};

TEST_F(NextFilmTest, IsTheFirstPlayableOneAfterTheCurrent) {
  StartAtHome();
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(VideoSceneController::GetNextVideoId(2, all), 8);
  EXPECT_EQ(VideoSceneController::GetNextVideoId(8, all), -1) << "the walk never turns back";
  EXPECT_EQ(VideoSceneController::GetNextVideoId(3, {1, 2, 3, 4, 5, 6, 7}), -1);
  EXPECT_EQ(VideoSceneController::GetNextVideoId(42, {3, 2, 1}), 2) << "from the head";
  EXPECT_THAT(VideoSceneController::GetNextVideosFromCategory(1, all, 3), ElementsAre(2, 8));
  EXPECT_THAT(VideoSceneController::GetNextVideosFromCategory(1, all, 1), ElementsAre(2));
}

}  // namespace
}  // namespace tolm
