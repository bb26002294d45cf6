/*
 * Turns a click on a category's name into a request to load it, and colours the name by the grid's
 * events. The grid's answer, not the click, decides which button is shown as active.
 */
#include "home/categories/CategoryButton.h"

#include "home/HomeSceneController.h"
#include "home/emoji/EmojiManager.h"
#include "home/grid/CanvasBasedGrid.h"

namespace tolm {

void CategoryButton::OnEnable() {
  CanvasBasedGrid::OnCategoryClicked.Subscribe(this, &CategoryButton::OnCategory);
  CanvasBasedGrid::OnCategoryLoadingStart.Subscribe(this, &CategoryButton::DisableInput);
  CanvasBasedGrid::OnCategoryLoadingEnd.Subscribe(this, &CategoryButton::EnableInput);
}

void CategoryButton::OnDisable() {
  CanvasBasedGrid::OnCategoryClicked.Unsubscribe(this);
  CanvasBasedGrid::OnCategoryLoadingStart.Unsubscribe(this);
  CanvasBasedGrid::OnCategoryLoadingEnd.Unsubscribe(this);
  isActive = false;
}

// Compares the title as given, before emoji are converted, so an unchanged title costs no
// conversion.
void CategoryButton::SetText(const std::string& title) {
  if (title == lastText) return;
  text->SetText(EmojiManager::Convert(title));
  lastText = title;
}

void CategoryButton::OnUIClick() {
  if (!allowInput || isActive) return;
  // Set before the grid answers, so that a second click does not load the category again.
  isActive = true;
  HomeSceneController::CategoryUIInteractionHit(id);
  LoadCategory(false);
}

// Each enabled button hears of the click, so the former one gives up its colour as the new one
// takes it.
void CategoryButton::OnCategory(int val) {
  isActive = val == id;
  text->color = isActive ? activatedColor : deselectedColor;
}

void CategoryButton::LoadCategory(bool /*animate*/) const {
  HomeSceneController::instance->RequestOpenCategory(id);
}

void CategoryButton::OnPointerEnter(PointerEvent&) {
  // The active name keeps its colour while it is pointed at.
  if (!isActive) text->color = selectedColor;
}

void CategoryButton::OnPointerExit(PointerEvent&) {
  if (!isActive) text->color = deselectedColor;
}

}  // namespace tolm
