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

void BaseInputManager::DetectAndInvokeSwipe(Vector2 down, Vector2 up) {
  using enum KavrinInputManager::SwipeDirection;
  constexpr float kShortestSwipe = 0.3f;
  if (!enableSwipes) return;
  swipeDir = None;
  swipeData = Normalized(up - down);
  distance = glm::distance(down, up);
  if (distance < kShortestSwipe) return;

  if (std::abs(swipeData.x) < m_SwipeWidth) {
    swipeDir = swipeData.y > 0 ? Down : Up;
  } else if (std::abs(swipeData.y) < m_SwipeWidth) {
    swipeDir = swipeData.x > 0 ? Right : Left;
  }
  if (swipeDir != None) KavrinInputManager::SwipeAction.Raise(swipeDir);
}

}  // namespace tolm
