/*
 * Drives the home screen's tile grid through searches and category changes, and checks which film
 * ids it lists, how its slots fill and where its scroller comes to rest. The fixture serves one
 * category, starts the app at home and keeps the ids the grid then lists in `category`. The tests
 * act on the search, the keyboard and the grid through their static instances, and run frames
 * until the grid's animation flags drop. The category runs backwards on purpose: a refill in
 * ascending order would not match it.
 */
#include <fmt/format.h>

#include <numeric>

#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/search/SearchContentScript.h"
#include "home/search/VRKeyboard.h"
#include "home/tile/CanvasTile.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

using testing::ElementsAreArray;

constexpr int kFilms = 30;

/// One category that lists the films from the last to the first.
class SearchReturnTest : public AppTest {
 protected:
  void SetUp() override {
    // Filling from the back puts 1 in the last place, so this becomes 30, 29, down to 1.
    std::vector<int> listed(kFilms);
    std::iota(listed.rbegin(), listed.rend(), 1);
    catalogue.content.categories = fmt::format(
        R"({{"display": [1, -1], "categories": [{{"id": 1, "title": "All", "content_ids": [{}]}}]}})",
        fmt::join(listed, ", "));
    catalogue.content.AddFilms(kFilms);
    StartAtHome();
    ASSERT_TRUE(RunUntil([] { return Tiles().CompletedStartup; }));
    category = Tiles().idsToShow;
    // A fatal failure here skips the test body, so the tests can rely on `category` being the full
    // list.
    ASSERT_EQ(category, listed);
  }

  static CanvasBasedGrid& Tiles() { return *CanvasBasedGrid::Instance; }

  std::vector<int> category;
};

TEST_F(SearchReturnTest, LeavingASearchRefillsTheCategoryInOneFrameInItsOwnOrder) {
  SearchContentScript::instance->SearchButtonClicked();
  RunSeconds(0.5);
  ClickText("q");
  RunSeconds(0.5);
  // The list must be empty first, or the refill checked below could be the old one left standing.
  ASSERT_TRUE(Tiles().idsToShow.empty());

  VRKeyboard::Instance->Close();
  ASSERT_TRUE(RunUntil([] { return !Tiles().animateTilesOut; }));
  // The slots are all there from the start; only making new ones is spread over frames.
  RunFrames();
  EXPECT_THAT(Tiles().idsToShow, ElementsAreArray(category));
  for (const auto& slot : Tiles().idTileLookup) EXPECT_TRUE(slot->Owner().ActiveSelf());

  ASSERT_TRUE(RunUntil([] { return !Tiles().animateTilesIn; }));
  int shown = 0;
  for (std::size_t i = 0; i < category.size(); ++i) {
    // A slot may hold no tile. Those are skipped, so the count below keeps this loop from passing
    // with nothing compared.
    if (const CanvasTile* tile = Tiles().idTileLookup[i]->ct.Get()) {
      EXPECT_EQ(tile->ContentId(), category[i]) << "slot " << i;
      ++shown;
    }
  }
  EXPECT_GE(shown, 12);
}

TEST_F(SearchReturnTest, ASearchOpenedWhileACategoryFadesOutKeepsItsResults) {
  HomeSceneController::instance->RequestOpenCategory(1);
  RunFrames();
  ASSERT_TRUE(Tiles().animateTilesOut);
  SearchContentScript::instance->SearchButtonClicked();
  // No frame runs between opening the search and this query, so the results arrive while the
  // category's tiles are still on their way out.
  SearchContentScript::instance->OnKeyboardText("7");

  ASSERT_TRUE(RunUntil([] { return !Tiles().animateTilesOut && !Tiles().animateTilesIn; }));
  // Of the films 1 to 30, these have a 7 in them.
  EXPECT_THAT(Tiles().idsToShow, testing::ElementsAre(7, 17, 27));
}

TEST_F(SearchReturnTest, ANewListStartsAtTheBeginningEvenWhileTheGridWasScrolling) {
  Tiles().ScrollToItem(*Tiles().idTileLookup.back()->rectTrans);
  RunFrames(3);
  ASSERT_TRUE(Tiles().isScrollerTweening);
  Tiles().LaunchPopulateGrid(category, true, false);

  ASSERT_TRUE(RunUntil([] { return !Tiles().isScrollerTweening; }));
  RunSeconds(0.5);
  EXPECT_EQ(Tiles().scrollRect->NormalizedPosition().x, 0);
}

TEST_F(SearchReturnTest, AQueryErasedBackToNothingNoLongerSaysNothingWasFound) {
  SearchContentScript& search = *SearchContentScript::instance;
  search.SearchButtonClicked();
  search.OnKeyboardText("q");
  RunSeconds(0.5);
  ASSERT_TRUE(Tiles().noContentFoundObject->ActiveSelf());

  search.OnKeyboardText("");
  RunSeconds(0.5);
  EXPECT_TRUE(Tiles().idsToShow.empty());
  EXPECT_FALSE(Tiles().noContentFoundObject->ActiveSelf());
}

TEST_F(SearchReturnTest, ALongerListMakesItsNewSlotsTenAFrame) {
  std::vector<int> longer = category;
  // The first 22 ids are listed again, for 30 + 22 = 52 entries.
  longer.insert(longer.end(), category.begin(), category.begin() + 22);
  Tiles().LaunchPopulateGrid(longer, true, true);

  // The braces make a list with one element, the count of 30 before a frame has run, not a list of
  // that length.
  std::vector<std::size_t> slots{Tiles().idTileLookup.size()};
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames();
    slots.push_back(Tiles().idTileLookup.size());
  }
  EXPECT_THAT(slots, testing::ElementsAre(30, 40, 50, 52));
}

}  // namespace
}  // namespace tolm
