#include "shell/input/BaseInputManager.h"

#include <cmath>

#include "shell/input/KavrinInputManager.h"

namespace tolm {

void BaseInputManager::OnFirstFrame() {
  if (Controls) Controls->SetActive(true);
}

void BaseInputManager::OnEnable() {
  KavrinInputManager::OnVisiblityChanged.Subscribe(this, &BaseInputManager::OnVisibilityChanged);
}

void BaseInputManager::OnDisable() { KavrinInputManager::OnVisiblityChanged.Unsubscribe(this); }

void BaseInputManager::DetectAndInvokeSwipe(Vector2 down, Vector2 up) const {
  using enum KavrinInputManager::SwipeDirection;
  constexpr float kShortestSwipe = 0.3f;
  if (!enableSwipes || glm::distance(down, up) < kShortestSwipe) return;

  const Vector2 direction = Normalized(up - down);
  if (std::abs(direction.x) < m_SwipeWidth) {
    KavrinInputManager::SwipeAction.Raise(direction.y > 0 ? Down : Up);
  } else if (std::abs(direction.y) < m_SwipeWidth) {
    KavrinInputManager::SwipeAction.Raise(direction.x > 0 ? Right : Left);
  }
}

}  // namespace tolm
