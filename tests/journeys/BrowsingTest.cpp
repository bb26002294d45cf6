/*
 * Plays a visitor's way through the menu: scrolling, categories, film pages, search and settings.
 * Each test fills the catalogue, opens the app and sends it scripts with `Do`, whose report tells
 * the state, texts and tiles then on screen. `Until` repeats a check while the app catches up, and
 * colours are read from screenshots where a report cannot tell.
 */
#include <numeric>

#include "journeys/JourneyTest.h"

namespace tolm {
namespace {

using BrowsingTest = JourneyTest;

// Both ends are included: Range(16, 26) gives 11 ids.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

bool Shows(const Report& report, int id) { return std::ranges::count(report.tiles, id) > 0; }

TEST_F(BrowsingTest, TilesShowTheirPicturesAndSwipesReachBothEnds) {
  AddFilms(26);
  // Films count from 1 and the list from 0, so this is film 5.
  catalogue.films[4].thumbnail = PlainPicture({200, 30, 30});
  OpenMenu();
  AwaitTiles(Range(1, 12));
  EXPECT_THAT(Do("").texts, Contains("Film 5"));
  AwaitColor({200, 30, 30}, {0.42f, 0.42f});

  // The swipe sits inside the condition, so it is sent again on each try until film 26 is in view.
  Until([&](const Report&) { return Shows(Do("swipe left"), 26); });
  AwaitTiles(Range(16, 26));
  Until([&](const Report&) { return Shows(Do("swipe right"), 1); });
  AwaitTiles(Range(1, 12));
}

TEST_F(BrowsingTest, PointingAtEitherEdgeScrollsToThatEnd) {
  AddFilms(26);
  OpenMenu();
  // The column beyond the window is faintly there, and comes in when it is pointed at.
  Until([&](const Report&) { return Shows(Do("aim 0 -30\nsleep 0.2\naim 57 2\nsleep 0.5"), 26); });
  // Each try first aims well below the tiles, so that the edge is pointed at afresh.
  Until([&](const Report&) { return Shows(Do("aim 0 -30\nsleep 0.2\naim -57 2\nsleep 0.5"), 1); });
}

TEST_F(BrowsingTest, CategoriesChangeTheFilmsAndEmptyViewsSayWhy) {
  AddFilms(4);
  // Category 2 is displayed twice and lists a film 99 that is not in the catalogue. The menu must
  // show its tab once and its tiles as 4, 2, in the listed order.
  catalogue.patch = R"({"categories": {"display": [1, 2, 2, 3, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2, 3, 4]},
      {"id": 2, "title": "Even", "content_ids": [4, 99, 2]},
      {"id": 3, "title": "Odd", "content_ids": [1, 3]}]}})";
  OpenMenu();
  EXPECT_THAT(Do("click text Even").texts, Contains("Even").Times(1));
  AwaitTiles({4, 2});
  Do("point tile 2\nclick text Odd");
  AwaitTiles({1, 3});
  EXPECT_THAT(Do("point tile 1\nclick text Downloads\nwait text \"No downloads yet\"").tiles,
              IsEmpty());
}

TEST_F(BrowsingTest, AnEmptyCatalogueSaysSo) {
  Open();
  EXPECT_THAT(Do("wait text \"No films here yet\"").tiles, IsEmpty());
}

TEST_F(BrowsingTest, OddTitlesAndBrokenPicturesAreShownAsTheyAre) {
  // Titles that could be mistaken for markup, a format field or a printf conversion, one in
  // another script and one far too wide for a tile.
  const std::vector<std::string> titles{"a < b & {0} <", "北极光下的雪山", std::string(500, 'W'),
                                        "R&D %s"};
  AddFilms(2000);
  for (std::size_t i = 0; i < titles.size(); ++i) catalogue.films[i].title = titles[i];
  // These bytes are no picture, yet the film must still get its tile and its page.
  catalogue.films[0].thumbnail = catalogue.films[0].still = "no picture";
  OpenMenu();
  EXPECT_THAT(Do("wait tile 12").texts, testing::IsSupersetOf(titles));
  EXPECT_THAT(Do("click tile 1\npoint text Stream").texts, Contains(titles[0]));
}

TEST_F(BrowsingTest, APageIsSurroundedByItsOwnStillOnly) {
  // Close to the left edge, halfway down, beside the page itself.
  const Vector2 beside{0.03f, 0.5f};
  AddFilms(2);
  catalogue.films[0].still = PlainPicture({250, 0, 0});
  catalogue.films[1].still = PlainPicture({0, 250, 0});
  // Film 1's still hangs after one byte, so it is unfinished when film 2's page opens.
  server.Inject(catalogue.films[0].StillPath(), {.stallAfter = 1});
  OpenMenu();
  Do("click tile 1\npoint text Stream\nback\nclick tile 2\npoint text Stream");
  // The late still of film 1 now comes in and must not replace film 2's.
  server.Release();
  AwaitColor({0, 200, 0}, beside);

  Do("click object back\nwait state HOME");
  // Both stills have no blue at all, so blue in this pixel means that neither is around the menu
  // any more.
  Until([&](const Report&) { return PixelAt(Shot(), 10, 30).b > 20; });
  Do("click tile 1");
  AwaitColor({200, 0, 0}, beside);
}

// The menu ignores the back button while a page flies in or out, so a script that waits for a
// state must find the menu still.
TEST_F(BrowsingTest, BackAsSoonAsAPageIsOpenClosesIt) {
  AddFilms(2);
  OpenMenu();
  EXPECT_EQ(Do("click tile 1\nwait state CONTENT_DETAIL\nback\nwait state HOME 5").state, "HOME");
}

TEST_F(BrowsingTest, SearchRanksItsHitsAndClosingItReturnsToTheCategory) {
  AddFilms(6);
  // The four films match "sea" in different ways, whatever the case: 4 starts its title with it, 3
  // has it later in the title, 2 in the byline and 1 in a keyword. That is the order expected, and
  // films 5 and 6 stay out.
  catalogue.films[0].patch = R"({"keywords": ["SEAside"]})";
  catalogue.films[1].patch = R"({"byline": "Sean"})";
  catalogue.films[2].title = "Deep sea";
  catalogue.films[3].title = "Seals";
  OpenMenu();
  Do("click object search\nclick text s\nclick text e\nclick text a");
  AwaitTiles({4, 3, 2, 1});

  // "seax" finds nothing, and taking the x away must bring back the same ranking.
  Do("click text x\nwait text \"No films found\"\nclick text Backspace");
  AwaitTiles({4, 3, 2, 1});
  Do("back\nwait state HOME");
  AwaitTiles(Range(1, 6));
}

TEST_F(BrowsingTest, ASearchSurvivesAFilmAndTheMusicDoesNotPlayInIt) {
  AddFilm(1, {.seconds = 120, .sound = ""}).title = "Quiet";
  catalogue.Add(2);
  OpenMenu();
  // The music has to be heard first, or the silence later would prove nothing.
  Until([&](const Report&) { return Listen(0.2).Left() > 0.001; });
  // Waiting for film 2 to go keeps the click from landing before the results have replaced the
  // category.
  Do("click object search\nclick text q\nwait gone \"Film 2\"\nclick tile 1\nclick text Stream");
  AwaitPlaying();
  Until([&](const Report&) { return Listen(0.5).Left() < 0.0001; });

  // "Space" is a key, so seeing it means the search is open again with its keyboard.
  Do("back\nwait state CONTENT_DETAIL\npoint text Stream\nback\nwait text Space");
  AwaitTiles({1});
  Do("click text Esc\nwait state HOME");
  AwaitTiles({1, 2});
}

TEST_F(BrowsingTest, ASettingOutlastsTheRun) {
  // Looks down one column of pixels for an outline clearly greener than red. The coordinates hold
  // for a 640x360 window only, hence the size given to both runs.
  const auto yesIsOutlined = [&](const Report&) {
    const Bitmap shot = Shot();
    for (int y = 175; y < 220; ++y) {
      if (const glm::ivec3 pixel = PixelAt(shot, 388, y); pixel.g > pixel.r + 60) return true;
    }
    return false;
  };
  AddFilms(1);
  OpenMenu({"--size", "640x360"});
  // The script runs before the screenshot is taken. Yes must not be outlined yet, or the second
  // run could not show that the click was kept.
  EXPECT_FALSE(yesIsOutlined(Do("click object settings\npoint text No")));
  Do("click text Yes\nclick object close\nwait state HOME");
  Finish();

  OpenMenu({"--size", "640x360"});
  Do("click object settings\npoint text No");
  Until(yesIsOutlined);
}

}  // namespace
}  // namespace tolm
