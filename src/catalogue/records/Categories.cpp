/*
 * Turns the JSON category list into records and indexes them by id. Reading fills the list first
 * and then builds the lookup table, which later queries use. The id of the "all" category is
 * shared by every list, so it changes only once a new list has been accepted.
 */
#include "catalogue/records/Categories.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {

Categories Categories::Deserialize(std::string_view categoryJson) {
  const nlohmann::json document = ParseJson(categoryJson);
  const JsonFields fields(document);
  const auto entries = fields.Objects("categories");
  if (!entries) throw std::runtime_error("the category list has no \"categories\"");

  Categories list;
  fields.Read("display", list.display);
  for (const JsonFields& entry : *entries) {
    Category& category = list.categories.emplace_back();
    entry.Read("content_ids", category.contentIds);
    entry.Read("content_str_ids", category.contentStringIds);
    entry.Read("title", category.title);
    entry.Read("localizedTitle", category.localizedTitle);
    entry.Read("id", category.id);
    entry.Read("enabled", category.enabled);
  }
  list.PopulateLookupTable();
  return list;
}

// The table holds copies, so it must be built again after `categories` changes. ALL becomes 0 when
// no title is "all"; if several are, the last one counts.
void Categories::PopulateLookupTable() {
  categoryLookupTable.clear();
  int all = ALL;
  for (const Category& category : categories) {
    if (ToLower(category.title) == "all") all = category.id;
    if (!categoryLookupTable.emplace(category.id, category).second) {
      throw std::runtime_error(fmt::format("two categories have the id {}", category.id));
    }
  }
  // Only now: a list that is refused must not change what the list in use calls "all".
  ALL = all;
}

// False for an unknown category as well as for a film it does not list.
bool Categories::CheckIfTableContains(int showDetailOnReturn, int categoryId) const {
  const auto found = categoryLookupTable.find(categoryId);
  return found != categoryLookupTable.end() &&
         std::ranges::count(found->second.contentIds, showDetailOnReturn) > 0;
}

}  // namespace tolm
