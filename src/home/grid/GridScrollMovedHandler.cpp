/*
 * Turns the scroll view's value events and a check in every frame into one log line when movement
 * begins and one when it ends. The event sets the flag and the time stamp. The frame step clears
 * the flag once the view is at rest, then stores the position that both compare against.
 */
#include "home/grid/GridScrollMovedHandler.h"

#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace tolm {

void GridScrollMovedHandler::OnFirstFrame() {
  scrollRect = Owner().Require<GridScrollView>();
  scrollRect->onValueChanged.Subscribe(this, &GridScrollMovedHandler::OnValueChanged);
}

void GridScrollMovedHandler::OnValueChanged(Vector2 position) {
  if (IsLastValue(position)) return;
  if (!std::exchange(scrolling, true)) {
    Log::Info(fmt::format("wasn't scrolling, but now i am! + {} {}", position.x, position.y));
  }
  lastScrolledTime = Time::Unscaled();
}

void GridScrollMovedHandler::OnFrame() {
  const Vector2 position = scrollRect->NormalizedPosition();
  // Rest needs an unchanged position, over 0.1 s since the last accepted event, and a squared
  // speed below 0.1, so a speed under about 0.32.
  const bool isAtRest = IsLastValue(position) && Time::Unscaled() > lastScrolledTime + 0.1f &&
                        glm::dot(scrollRect->velocity, scrollRect->velocity) < 0.1f;
  if (isAtRest && std::exchange(scrolling, false))
    Log::Info("was scrolling, now no longer scrolling!");
  lastScrollValue = position;
}

void GridScrollMovedHandler::OnDestroy() {
  if (scrollRect) scrollRect->onValueChanged.Clear();
}

bool GridScrollMovedHandler::IsLastValue(Vector2 position) const {
  return Approximately(position.x, lastScrollValue.x) &&
         Approximately(position.y, lastScrollValue.y);
}

}  // namespace tolm
