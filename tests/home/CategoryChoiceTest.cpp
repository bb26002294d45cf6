/*
 * Checks which category the grid opens in when a film is to be reopened, first through a whole
 * launch and then by calling ValidateCurrCategory directly. The fixture sets the grid's static
 * fields before Launch(), so that the launch finds them as an earlier visit would have left them.
 */
#include "catalogue/records/Categories.h"
#include "home/grid/CanvasBasedGrid.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

/// Back from film 3, which the category shown before does not list.
class CategoryChoiceTest : public AppTest {
 protected:
  CategoryChoiceTest() {
    catalogue.content.categories = R"({"display": [2, 1, -1], "categories": [
        {"id": 1, "title": "All", "content_ids": [1, 2]},
        {"id": 2, "title": "Even", "content_ids": [2]},
        {"id": -1, "title": "Downloads", "content_ids": [3]}]})";
    CanvasBasedGrid::currCategoryId = 2;
    CanvasBasedGrid::ShowDetailOnReturn = 3;
    catalogue.content.AddFilms(3);
    Launch();
  }
};

TEST_F(CategoryChoiceTest, TheGridStartsInACategoryThatListsTheFilmToReopen) {
  EXPECT_TRUE(RunUntilState(State::CONTENT_DETAIL));
  EXPECT_EQ(CanvasBasedGrid::currCategoryId, Categories::DOWNLOADS);
  // Reopening uses the request up, so it does not open the page again later.
  EXPECT_EQ(CanvasBasedGrid::ShowDetailOnReturn, CanvasBasedGrid::kNoFilm);

  struct Case {
    int remembered;
    int film;
    int chosen;
  };
  // No category, or the unknown 99, gives 2, the first displayed. {2, 1} moves to 1 because 2
  // lists only film 2, while {1, 7} stays at 1 because no category lists film 7.
  const Case cases[] = {
      {CanvasBasedGrid::kNoCategory, CanvasBasedGrid::kNoFilm, 2},
      {99, CanvasBasedGrid::kNoFilm, 2},
      {2, 2, 2},
      {2, 1, 1},
      {1, 3, Categories::DOWNLOADS},
      {1, 7, 1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CanvasBasedGrid::ValidateCurrCategory(test.remembered, test.film), test.chosen)
        << test.remembered << " with film " << test.film;
  }
}

}  // namespace
}  // namespace tolm
