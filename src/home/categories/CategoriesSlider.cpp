/*
 * Moves the underline a little each frame towards the button of the category last clicked, with
 * position and width settling independently of each other.
 */
#include "home/categories/CategoriesSlider.h"

#include "home/grid/CanvasBasedGrid.h"

namespace tolm {

void CategoriesSlider::OnEnable() {
  CanvasBasedGrid::OnCategoryClicked.Subscribe(this, &CategoriesSlider::OnCategory);
}

void CategoriesSlider::OnDisable() { CanvasBasedGrid::OnCategoryClicked.Unsubscribe(this); }

void CategoriesSlider::OnFrame() {
  if (!child) return;
  // The share of the remaining way covered in this frame. A delta of 0.02 gives 0.2, so a distance
  // of 100 shrinks to 80 and then to 64.
  const float pace = Time::Delta() * 10;
  if (tweenToChild) {
    const float goal = child->GetTransform().LocalPosition().x;
    Vector3 position = GetTransform().LocalPosition();
    position.x = Lerp(position.x, goal, pace);
    GetTransform().SetLocalPosition(position);
    tweenToChild = !Approximately(position.x, goal);
  }
  if (tweenToWidth) {
    // The underline ends 0.2 narrower than the button: 1.0 for a width of 1.2.
    const float goal = child->Size().x - 0.2f;
    auto& underline = Owner().Require<RectTransform>();
    underline.SetSizeDelta({Lerp(underline.Size().x, goal, pace), underline.SizeDelta().y});
    tweenToWidth = !Approximately(underline.Size().x, goal);
  }
}

}  // namespace tolm
