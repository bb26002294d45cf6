#include "home/categories/CategoryButton.h"
#include "platform/engine/scene/Scenes.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

class CategoryBarTest : public AppTest {};

TEST_F(CategoryBarTest, ACategoryNamedTwiceGetsOneButtonAndTheRestStillFollow) {
  catalogue.content.categories = R"({"display": [2, 1, 2, -1], "categories": [
      {"id": 1, "title": "All", "content_ids": [1, 2]},
      {"id": 2, "title": "Even", "content_ids": [2]}]})";
  catalogue.content.AddFilms(2);
  StartAtHome();

  std::vector<int> ids;
  for (const CategoryButton* button : Scenes::FindAll<CategoryButton>()) ids.push_back(button->id);
  EXPECT_THAT(ids, testing::ElementsAre(2, 1, -1));
}

}  // namespace
}  // namespace tolm
