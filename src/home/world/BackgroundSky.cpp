/*
 * Tweens detailOrGrid as the grid gives way to a panel or comes back, and derives the sky's
 * brightness from it when Fade is called.
 */
#include "home/world/BackgroundSky.h"

#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/scene/Tweens.h"

namespace tolm {

void BackgroundSky::OnFirstFrame() {
  m->SetFloat("_Brightness", 1);
  CanvasBasedGrid::OnChangedGridState.Subscribe(this, &BackgroundSky::OnChangedGridState);
}

void BackgroundSky::OnChangedGridState(GridState state) {
  if (state != GridState::isTweeningToPanel && state != GridState::isTweeningToGrid) return;
  const float to = state == GridState::isTweeningToPanel ? 1 : 0;
  Tweens::Start(*this, {.from = 1 - to,
                        .to = to,
                        .seconds = 0.5f,
                        .ease = Ease::InOutCubic,
                        .onStep = [this](float value) { detailOrGrid = value; }});
}

void BackgroundSky::Fade() const {
  const float facingSun = glm::dot(c->transform.Forward(), -sun->transform.Forward());
  // The dot product runs from -1 to 1, so the brightness is 0.55 to 1.65 with the grid and 0.1 to
  // 0.3 with a panel.
  m->SetFloat("_Brightness", (0.55f - 0.45f * detailOrGrid) * (2 + facingSun));
}

}  // namespace tolm
