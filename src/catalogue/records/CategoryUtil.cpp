/*
 * Picks the title to show for a category. An id must be displayed to have one; the app's own
 * titles come before those of the feed, and the feed's plain title stands in for a missing
 * translation.
 */
#include "catalogue/records/CategoryUtil.h"

#include <algorithm>

#include "shell/text/LanguageManager.h"

namespace tolm::CategoryUtil {

std::string GetCategoryTitle(const Categories& categoryData, int categoryId, bool translate) {
  if (std::ranges::count(categoryData.display, categoryId) == 0) return "";
  // Tried before the lookup, so DOWNLOADS gets its title without an entry in the table.
  if (const auto title = TryGrabLocalTitle(categoryId, translate)) return *title;
  const auto found = categoryData.categoryLookupTable.find(categoryId);
  if (found == categoryData.categoryLookupTable.end()) return "";
  return GetCategoryTitle(found->second, translate);
}

std::string GetCategoryTitle(const Category& category, bool translate) {
  return translate ? category.localizedTitle.value_or(category.title) : category.title;
}

std::optional<std::string> TryGrabLocalTitle(int categoryId, bool translate) {
  if (categoryId != Categories::DOWNLOADS && categoryId != Categories::ALL) return std::nullopt;
  const std::string key = categoryId == Categories::DOWNLOADS ? "DOWNLOADS" : "ALL";
  return translate ? LanguageManager::GetString(key)
                   : LanguageManager::GetString(key, LanguageManager::Language::DEFAULT);
}

}  // namespace tolm::CategoryUtil
