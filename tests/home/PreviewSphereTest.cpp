/*
 * Opens film pages and follows each still from the catalogue's server into a cache file and from
 * there to the picture loader. Two fake transports are involved: catalogue.http serves the stills
 * by web address, while http records the loader's requests for cached files and gives them all one
 * answer. The tests check where the cache files lie, what they hold and how a broken picture is
 * logged.
 */
#include "desktop/pictures/Pictures.h"
#include "home/HomeSceneController.h"
#include "home/world/SphericalThumbnailPreviewManager.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/scene/Scenes.h"
#include "support/AppTest.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

class PreviewSphereTest : public AppTest {
 protected:
  PreviewSphereTest() {
    Provide<PictureDecoder, DesktopPictureDecoder>();
    // A sound picture for every request, so the cached files may hold plain text that tells the
    // films apart.
    http.answer.body = PlainPicture({250, 0, 0});
  }

  bool Requested(const std::filesystem::path& file) const {
    return std::ranges::any_of(http.requests, [&](const HttpRequest& request) {
      return request.url == FileAddress(file);
    });
  }
};

// Named after the end of its address, the second still would be the first one's file, and the
// third would be written two folders above the cache.
TEST_F(PreviewSphereTest, EachStillIsCachedInAFileOfItsOwnInsideTheCache) {
  const std::map<int, std::string> stills{{1, "https://films.example/1/still.png"},
                                          {2, "https://films.example/2/still.png"},
                                          {3, "https://films.example/3/..%2F..%2Fescaped.png"}};
  catalogue.content.AddFilms(3);
  for (FakeFilm& film : catalogue.content.films) {
    film.stills = stills.at(film.id);
    catalogue.http.files[*film.stills] = fmt::format("still of film {}", film.id);
  }
  StartAtHome();
  const auto& preview = *Scenes::FindAll<SphericalThumbnailPreviewManager>().at(0);

  for (const int film : {1, 2, 3}) {
    SCOPED_TRACE(film);
    HomeSceneController::instance->OnTileClicked(film);
    // The loader asks for the file once it is cached, so from here on previewPath can be read.
    ASSERT_TRUE(RunUntil([&] { return Requested(preview.previewPath); }));
    EXPECT_TRUE(IsInside(preview.previewPath, folder / "cache"));
    EXPECT_EQ(ReadFile(preview.previewPath), fmt::format("still of film {}", film));
    // The page must have finished opening, since a request to close it is ignored while it moves.
    RunSeconds(1);
    HomeSceneController::instance->RequestCurrentPanelClosed();
    RunSeconds(1);
  }
}

TEST_F(PreviewSphereTest, AStillThatCannotBeShownIsNamedByItsAddress) {
  catalogue.content.AddFilms(1);
  const std::string still = "https://films.example/1/still.png";
  catalogue.content.films[0].stills = still;
  catalogue.http.files[still] = "\x89PNG that is cut short";
  // The loader gets its bytes from this answer, so the broken ones must be set here too, or the
  // fixture's sound picture would be shown.
  http.answer.body = catalogue.http.files[still];
  StartAtHome();
  HomeSceneController::instance->OnTileClicked(1);
  ASSERT_TRUE(RunUntil([&] { return log.Count("ImageManager: Error loading image") == 1; }));
  // The message must give the web address and not the cache file's path.
  EXPECT_EQ(log.Count(fmt::format("the picture {} cannot be shown: it must be a sound JPEG or PNG",
                                  still)),
            1);
}

}  // namespace
}  // namespace tolm
