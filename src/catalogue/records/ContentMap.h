#pragma once

#include <unordered_map>
#include <vector>

#include "catalogue/records/DisplayContent.h"

namespace tolm {

/// Records by film id. Walking it yields them in the order in which they were added.
class ContentMap {
 public:
  /// False, and nothing changes, when it already holds that id.
  bool Add(const DisplayContentPtr& record) {
    if (!byId.emplace(record->id, record).second) return false;
    inOrder.push_back(record);
    return true;
  }

  /// Null when there is none.
  DisplayContentPtr Find(int id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
  }

  bool contains(int id) const { return byId.contains(id); }
  bool empty() const { return inOrder.empty(); }
  std::size_t size() const { return inOrder.size(); }
  auto begin() const { return inOrder.begin(); }
  auto end() const { return inOrder.end(); }

 private:
  std::unordered_map<int, DisplayContentPtr> byId;
  std::vector<DisplayContentPtr> inOrder;
};

}  // namespace tolm
