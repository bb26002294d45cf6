#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

/// One category of the feed: its titles and its films, by numeric and by string id.
struct Category {
  std::vector<int> contentIds;
  std::vector<std::string> contentStringIds;
  std::string title;
  std::optional<std::string> localizedTitle;
  int id = 0;
  bool enabled = false;
};

/// The catalogue's category list.
struct Categories {
  /// The films on the device, shown as if they were a category.
  static constexpr int DOWNLOADS = -1;
  /// The id of the last category seen with the title "all", in any case.
  static inline int ALL = 0;

  std::vector<int> display;  ///< The ids to show, in order.
  std::vector<Category> categories;
  std::map<int, Category> categoryLookupTable;

  /// Throws when the text cannot be read, lacks "categories" or uses an id twice.
  static Categories Deserialize(std::string_view categoryJson);

  void PopulateLookupTable();

  /// Whether the category lists the film `showDetailOnReturn`.
  bool CheckIfTableContains(int showDetailOnReturn, int categoryId) const;
};

using CategoriesPtr = std::shared_ptr<const Categories>;

}  // namespace tolm
