/*
 * Checks the category bar of the home scene by starting the app on a fake catalogue and reading
 * the buttons, labels and grid state that result. Each test has its catalogue JSON and films in
 * place before the start, since the bar is built from what is delivered then. Requests go in
 * through HomeSceneController, a button's click or pointing, and the outcome is read back from the
 * static CanvasBasedGrid::currCategoryId and from the objects in the scene.
 */
#include <fmt/format.h>

#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeSceneController.h"
#include "home/categories/CanvasCategories.h"
#include "home/categories/CategoryButton.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/canvas/RawImage.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

class CategoryBarTest : public AppTest {};

TEST_F(CategoryBarTest, ACategoryNamedTwiceGetsTwoLabelledButtonsAndTheRestStillFollow) {
  // Category 2 is displayed twice and -1 has no entry of its own, yet four buttons are expected in
  // display order, the last one titled "Downloads".
  catalogue.content.categories = R"({"display": [2, 1, 2, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2]},
      {"id": 2, "title": "Even", "content_ids": [2]}]})";
  catalogue.content.AddFilms(2);
  StartAtHome();

  std::vector<std::pair<int, std::string>> buttons;
  for (const CategoryButton* button : Scenes::FindAll<CategoryButton>()) {
    buttons.emplace_back(button->id, button->text->GetText());
  }
  EXPECT_THAT(buttons, testing::ElementsAre(std::pair(2, "Even"), std::pair(1, "All"),
                                            std::pair(2, "Even"), std::pair(-1, "Downloads")));
  // The slider goes to the first of the two.
  const CanvasCategories& bar = *Scenes::FindAll<CanvasCategories>().at(0);
  // Two buttons carry the id 2, at indexes 0 and 2. Comparing addresses tells them apart, which
  // comparing positions or texts might not.
  EXPECT_EQ(bar.GetTransformForCategoryId(2),
            &Scenes::FindAll<CategoryButton>().at(0)->Owner().Require<RectTransform>());
}

// The grid answers a click with the category that it loads before the click is done, so a click
// that recoloured its own button afterwards would leave two buttons looking chosen.
TEST_F(CategoryBarTest, AClickedCategoryThatTheGridReplacesEndsIdle) {
  catalogue.content.categories = R"({"display": [1, 2, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2]},
      {"id": 2, "title": "Even", "content_ids": [2]}]})";
  catalogue.content.AddFilms(2);
  StartAtHome();
  int updates = 0;
  // The count starts at zero after the launch, so the wait below is for the catalogue that is
  // delivered next.
  KavrinContentLoader::ContentUpdate.Subscribe(this, [&] { ++updates; });
  // The bar is built once, so its button for 2 stays after the catalogue stops showing 2.
  catalogue.content.categories = R"({"display": [1, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2]},
      {"id": 2, "title": "Even", "content_ids": [2]}]})";
  catalogue.content.Deliver();
  ASSERT_TRUE(RunUntil([&] { return updates > 0; }));
  // Leaves category 1 first, so that finding the grid back at 1 shows that the click made it load
  // something.
  HomeSceneController::instance->RequestOpenCategory(Categories::DOWNLOADS);
  ASSERT_TRUE(RunUntil([] { return CanvasBasedGrid::currCategoryId == Categories::DOWNLOADS; }));
  RunSeconds(2);

  const std::vector<CategoryButton*> buttons = Scenes::FindAll<CategoryButton>();
  CategoryButton& all = *buttons.at(0);
  // The buttons keep the display order of the launch, so index 1 is category 2; the id is asserted
  // before the click relies on it.
  CategoryButton& even = *buttons.at(1);
  ASSERT_EQ(even.id, 2);
  even.OnUIClick();
  RunSeconds(2);
  // 2 is no longer displayed, so the grid answers the click with 1. Button 1 must then wear the
  // activated colour, and the clicked button the deselected one.
  EXPECT_EQ(CanvasBasedGrid::currCategoryId, 1);
  EXPECT_EQ(all.text->color, all.activatedColor);
  EXPECT_EQ(even.text->color, even.deselectedColor);
}

TEST_F(CategoryBarTest, TheTilesOfAnotherCategoryShowTheirCaptions) {
  catalogue.content.categories = R"({"display": [1, 2, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2, 3, 4, 5, 6, 7, 8]},
      {"id": 2, "title": "Some", "content_ids": [8, 7, 6]}]})";
  catalogue.content.AddFilms(8);
  StartAtHome();
  HomeSceneController::instance->RequestOpenCategory(2);
  RunSeconds(2);

  int shown = 0;
  for (const CanvasTile* tile : Scenes::FindAll<CanvasTile>()) {
    const SceneObject* caption = tile->Owner().FindChild("caption");
    if (!tile->Owner().ActiveInHierarchy() || !caption) continue;
    const Material& look = *caption->Require<Text>().material;
    EXPECT_GT(look.GetColor("_FaceColor").a, 0.99f) << tile->Owner().name;
    // The caption has a material of its own, so its brightness has to follow that of the tile's
    // image.
    EXPECT_FLOAT_EQ(look.GetFloat("_Brightness"),
                    tile->Owner().Require<RawImage>().material->GetFloat("_Brightness"));
    ++shown;
  }
  // Tiles that are inactive or lack a caption are skipped, so without this count the test would
  // pass with none examined. Category 2 lists three films, hence three.
  EXPECT_GE(shown, 3);
}

/// Forty categories, many more than the bar has room for.
class LongCategoryBarTest : public AppTest {
 protected:
  LongCategoryBarTest() {
    std::string display;
    std::string categories;
    for (int id = 1; id <= kCategories; ++id) {
      // Each id leaves a comma behind it, so the list reads "1, 2, ... 40, " and the -1 in the
      // template below completes it. The categories end in a comma too, which the Downloads entry
      // follows.
      display += fmt::format("{}, ", id);
      categories +=
          fmt::format(R"({{"id": {}, "title": "Category {}", "content_ids": [1]}},)", id, id);
    }
    catalogue.content.categories = fmt::format(
        R"({{"display": [{}-1], "categories": [{}
            {{"id": -1, "title": "Downloads", "content_ids": []}}]}})",
        display, categories);
    catalogue.content.AddFilms(1);
    StartAtHome();
  }

  // The tests take a null from FindLabel to mean that the label is out of view, not that the
  // button is missing.
  static bool Shows(int category) {
    return FindLabel(fmt::format("Category {}", category)) != nullptr;
  }

  /// A point of the bar's window, from -1 at its left end to 1 at its right end.
  static Vector3 AlongTheBar(float where) {
    // Finds the window through the label of category 1, so call this only while that label is in
    // view.
    const SceneObject& window = FindLabel("Category 1")->Owner().GetInParents<Mask>()->Owner();
    const Rect area = window.Require<RectTransform>().GetRect();
    // With a window 10 wide and centred on 0, 0.95 gives x = 4.75 in the window's own space, which
    // is then turned into a world position.
    return window.transform.TransformPoint({area.Center().x + where * area.Width() / 2, 0, 0});
  }

  static constexpr int kCategories = 40;
};

TEST_F(LongCategoryBarTest, ALongBarKeepsItsLettersAndShowsTheCategoryBeingLoaded) {
  const Text* first = FindLabel("Category 1");
  ASSERT_TRUE(first);
  // The first column of the matrix is the label's x axis in the world, and its length is the
  // scale. A length of 1 means that the letters were not squeezed to fit forty buttons in.
  EXPECT_NEAR(glm::length(Vector3(first->GetTransform().LocalToWorld()[0])), 1, 1e-4f);
  EXPECT_FALSE(Shows(kCategories));

  HomeSceneController::instance->RequestOpenCategory(kCategories);
  // Asking for 40 to appear and 1 to vanish proves that the bar moved.
  EXPECT_TRUE(RunUntil([] { return Shows(kCategories) && !Shows(1); }));
  EXPECT_EQ(CanvasBasedGrid::currCategoryId, kCategories);
}

TEST_F(LongCategoryBarTest, PointingNearEitherEndMovesTheBarThatWay) {
  // All three points are taken before the bar moves, because category 1 is out of view afterwards.
  const Vector3 right = AlongTheBar(0.95f);
  const Vector3 middle = AlongTheBar(0);
  const Vector3 left = AlongTheBar(-0.95f);
  PointAt(right);
  EXPECT_TRUE(RunUntil([] { return Shows(kCategories) && !Shows(1); }));
  PointAt(middle);
  // A second of pointing at the middle must not carry the bar back.
  RunSeconds(1);
  EXPECT_TRUE(Shows(kCategories));

  PointAt(left);
  EXPECT_TRUE(RunUntil([] { return Shows(1) && !Shows(kCategories); }));
}

}  // namespace
}  // namespace tolm
