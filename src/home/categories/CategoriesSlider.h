#pragma once

#include "home/categories/CanvasCategories.h"

namespace tolm {

/// The underline that glides to the active category and takes its width.
class CategoriesSlider : public Component {
 public:
  /// Its origin must lie where that of the underline's parent does.
  Ref<CanvasCategories> categoryTransform;

  void OnCategory(int categoryId) {
    SlideTo(categoryTransform->GetTransformForCategoryId(categoryId));
  }
  /// Null leaves the underline where it is.
  void SlideTo(RectTransform* rectTrans) {
    child = rectTrans;
    tweenToChild = tweenToWidth = true;
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Ref<RectTransform> child;
  bool tweenToChild = false;
  bool tweenToWidth = false;
};

}  // namespace tolm
