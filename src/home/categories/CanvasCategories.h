#pragma once

#include <map>

#include "catalogue/records/Categories.h"
#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// The row of categories above the grid. It is built once, and hides for a panel or the keyboard.
class CanvasCategories : public Component {
 private:
  CategoriesPtr categories;

 public:
  ObjectTemplate buttonTemplate;

 private:
  std::map<int, Ref<RectTransform>> lookupTable;
  bool hideBeacuaseDetails = false;
  bool hideBecauseKeyboard = false;

 public:
  /// Null when the category has no button.
  RectTransform* GetTransformForCategoryId(int categoryId) const;

  void MaybeSetActiveFromDetails(bool active);
  void MaybeSetActiveFromKeyboard(bool active);
  void ChangeVisibility(bool visible) const;

 private:
  void OnCreate() override;
  Routine PopulateCategories(CategoriesPtr shown);
  void FollowFlags() const;
};

}  // namespace tolm
