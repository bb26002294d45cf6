/*
 * Builds one button for each category on display and finds a button's place by its category's id.
 * Building is a routine that starts on creation and spans at least one frame, so until then a
 * lookup finds nothing. The film's page and the keyboard each hide the row through a flag of their
 * own, and `FollowFlags` combines the two.
 */
#include "home/categories/CanvasCategories.h"

#include "catalogue/loader/KavrinContentLoader.h"
#include "home/categories/CategoryButton.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/selection/RaycasterSelector.h"

namespace tolm {

void CanvasCategories::OnCreate() {
  Start(PopulateCategories(KavrinContentLoader::Instance->GetCategories()));
}

// The old children are destroyed and a frame passes before new ones are added. Without any
// categories the row stays empty.
Routine CanvasCategories::PopulateCategories(CategoriesPtr shown) {
  categories = std::move(shown);
  for (SceneObject* child : Owner().Children()) child->Destroy();
  co_await NextFrame();
  if (!categories) co_return;

  for (const int id : categories->display) {
    SceneObject& object = SceneObject::Instantiate(buttonTemplate, &Owner());
    object.name = KavrinContentLoader::Instance->GetCategoriesTitle(id, true);
    if (auto* button = object.Get<CategoryButton>()) {
      button->id = id;
      button->SetText(object.name);
      // A category named twice is looked up by its first button; the later ones still get theirs.
      lookupTable.try_emplace(id, object.Require<RectTransform>());
    }
  }
}

RectTransform* CanvasCategories::GetTransformForCategoryId(int categoryId) const {
  const auto found = lookupTable.find(categoryId);
  return found == lookupTable.end() ? nullptr : found->second.Get();
}

void CanvasCategories::MaybeSetActiveFromDetails(bool active) {
  hideBeacuaseDetails = !active;
  FollowFlags();
}

// The flags are kept apart so that one cause cannot undo the other: if the keyboard closes while a
// panel is still open, the row stays hidden.
void CanvasCategories::MaybeSetActiveFromKeyboard(bool active) {
  hideBecauseKeyboard = !active;
  FollowFlags();
}

void CanvasCategories::FollowFlags() const {
  const bool visible = !hideBeacuaseDetails && !hideBecauseKeyboard;
  ChangeVisibility(visible);
  // The raycaster goes with the canvas, so that a hidden row does not catch the pointer.
  // `ChangeVisibility` by itself leaves the raycaster alone.
  Owner().GetInParents<RaycasterSelector>()->GetActiveRaycaster()->SetEnabled(visible);
}

void CanvasCategories::ChangeVisibility(bool visible) const {
  Owner().GetInParents<Canvas>()->SetEnabled(visible);
}

}  // namespace tolm
