#include "home/categories/CategoriesSlider.h"

#include "home/grid/CanvasBasedGrid.h"

namespace tolm {

void CategoriesSlider::OnEnable() {
  CanvasBasedGrid::OnCategoryClicked.Subscribe(this, &CategoriesSlider::OnCategory);
}

void CategoriesSlider::OnDisable() { CanvasBasedGrid::OnCategoryClicked.Unsubscribe(this); }

void CategoriesSlider::OnFrame() {
  if (!child) return;
  const float pace = Time::Delta() * 10;
  const Vector2 goal(child->GetTransform().LocalPosition().x, child->Size().x - 0.2f);

  auto& underline = Owner().Require<RectTransform>();
  Vector3 position = GetTransform().LocalPosition();
  position.x = Lerp(position.x, goal.x, pace);
  GetTransform().SetLocalPosition(position);
  underline.SetSizeDelta({Lerp(underline.Size().x, goal.y, pace), underline.SizeDelta().y});

  if (glm::distance(Vector2(position.x, underline.Size().x), goal) < 1e-4f) child = nullptr;
}

}  // namespace tolm
