#pragma once

#include <optional>
#include <string>

#include "catalogue/records/Categories.h"

/// Category titles, in the person's language when `translate` is set.
namespace tolm::CategoryUtil {

/// Empty for a category that is not displayed.
std::string GetCategoryTitle(const Categories& categoryData, int categoryId, bool translate);
std::string GetCategoryTitle(const Category& category, bool translate);

/// The app's own title for "all" and for the downloads view.
std::optional<std::string> TryGrabLocalTitle(int categoryId, bool translate);

}  // namespace tolm::CategoryUtil
