/*
 * Moves the grid sideways, for a swipe or to bring a given film into view. ScrollToItem turns a
 * slot's distance from the centre into a normalized scroll position and tweens to it, with
 * isScrollerTweening set until the tween ends. HandleshowDetailIEnumerator builds on it to open a
 * film's page at start-up.
 */
#include <algorithm>

#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"

namespace tolm {

void CanvasBasedGrid::OnSwipe(KavrinInputManager::SwipeDirection direction) {
  using enum KavrinInputManager::SwipeDirection;
  if (gridState != GridState::Grid || (direction != Left && direction != Right)) return;

  // Comes in from the far end, and stops at the first slot that is anywhere near the window.
  std::vector<CanvasTileModelController*> slots = ActiveSlots();
  // With slots 2 to 5 in the window, a swipe to the left walks from the last slot, passes the
  // fully invisible ones down to 7 and centres slot 6.
  if (direction == Left) std::ranges::reverse(slots);
  for (const CanvasTileModelController* slot : slots) {
    switch (slot->cellVisibility) {
      case CellVisibilityState::FullyInvisibleButSelectable:
        ScrollToItem(*slot->rectTrans);
        return;
      case CellVisibilityState::PartiallyVisible:
        return;
      case CellVisibilityState::FullyVisible:
        // The outermost slot is in full view, so this end of the list has been reached.
        if (slot == slots.front()) return;
        break;
      case CellVisibilityState::FullyInvisible:
        break;
    }
  }
}

void CanvasBasedGrid::ScrollToItem(const RectTransform& target) {
  if (isScrollerTweening) return;
  const auto& view = scrollRect->Owner().Require<RectTransform>();
  const Vector3 way = GetWorldPointInWidget(view, viewportTransform->WorldCenter()) -
                      GetWorldPointInWidget(view, target.WorldCenter());
  // The length a normalized position of 0 to 1 spans. With a view of 10 and a content of 30 it is
  // 20, so a target 5 to the right of the centre moves the position by 0.25. Where nothing is
  // hidden, the axis is left alone, which also avoids dividing by zero.
  const Vector2 hidden = Owner().Require<RectTransform>().Size() - view.Size();

  const Vector2 from = scrollRect->NormalizedPosition();
  Vector2 to = from;
  if (scrollRect->horizontal && hidden.x > 0) to.x -= way.x / hidden.x;
  if (scrollRect->vertical && hidden.y > 0) to.y -= way.y / hidden.y;
  // Slots near either end therefore stop short of the centre instead of pulling the content past
  // its edge.
  if (scrollRect->movementType != ScrollView::Movement::Unrestricted)
    to = glm::clamp(to, 0.0f, 1.0f);

  isScrollerTweening = true;
  Start(scrollingTween.tween(from, to));
}

Routine CanvasBasedGrid::ScrollToBeginning() {
  co_await EndOfFrame();
  scrollRect->SetNormalizedPosition({0, 0});
}

// Brings points into the widget's own space, where their difference can be compared with its size.
Vector3 CanvasBasedGrid::GetWorldPointInWidget(const RectTransform& widget, Vector3 worldPoint) {
  return widget.GetTransform().InverseTransformPoint(worldPoint);
}

Routine CanvasBasedGrid::HandleshowDetailIEnumerator() {
  const auto shown = std::ranges::find(idsToShow, ShowDetailOnReturn);
  if (shown == idsToShow.end()) {
    // Dropped, so that a film absent from this list is not looked for again later.
    ShowDetailOnReturn = kNoFilm;
    co_return;
  }
  const Ref<CanvasTileModelController> slot = idTileLookup.at(shown - idsToShow.begin());
  // A swipe in the dark may have set the grid moving.
  while (isScrollerTweening) co_await NextFrame();
  // A slot borrows its tile in its own frame step once it is near the window, so the scroll is
  // repeated until there is a tile to submit.
  do {
    ScrollToItem(*slot->rectTrans);
    while (isScrollerTweening) co_await NextFrame();
  } while (!slot->ct);

  slot->ct->SetSubmitted();
  HomeSceneController::instance->requestOpenContentDetail(slot->ct->ContentId());
  ShowDetailOnReturn = kNoFilm;

  // StartUp waits for this routine before it turns the pointer on, so a panel that does not open
  // holds it up for two seconds at most.
  const float giveUpAt = Time::Now() + 2;
  while (gridState != GridState::Panel && Time::Now() < giveUpAt) co_await NextFrame();
}

}  // namespace tolm
