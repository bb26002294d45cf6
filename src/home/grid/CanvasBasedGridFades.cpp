/*
 * Fades the tiles out and in, one step for each call from OnFrame, until the step returns true.
 * Both directions share lerpTime, and each sets it back to 0 at its end for the other. The pointer
 * goes off with the fade-out and comes back when the fade-in completes.
 */
#include <utility>

#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"

namespace tolm {
namespace {

/// New slots need a few frames to find their place and borrow a tile.
constexpr int kHiddenFrames = 10;

}  // namespace

bool CanvasBasedGrid::StepFadeOut() {
  SetPointerEnabled(false);
  // Cleared as it is read, so the tile is deselected once and not in each frame of the fade.
  if (const auto hovered = std::exchange(lastSelectedTile, nullptr)) {
    hovered->Require<CanvasTile>().HandleCellDeselected();
  }
  mask->SetEnabled(true);

  const float alpha = Lerp(1.0f, 0.0f, lerpTime);
  // At a multiplier of 5, lerpTime passes 1 after about 0.2 seconds.
  lerpTime += Time::Delta() * animationMultiplier;
  TileAlpha(alpha);
  if (alpha > 0) return false;

  maskImage->SetEnabled(true);
  // A canvas that is still on costs one more frame, so the fade reports completion only when the
  // canvas was already off at the start of the step.
  if (rootGridCanvas->Enabled()) {
    rootGridCanvas->SetEnabled(false);
    return false;
  }
  lerpTime = 0;
  return true;
}

bool CanvasBasedGrid::StepFadeIn() {
  // Ten calls keep the tiles hidden while the counter goes from 0 to 10. After that fadeInPart2
  // bars the way back, since the counter is reset below.
  if (!fadeInPart2 && fadeInPart1Hits < kHiddenFrames) {
    maskImage->SetEnabled(true);
    rootGridCanvas->SetEnabled(false);
    TileAlpha(0);
    ++fadeInPart1Hits;
    return false;
  }
  mask->SetEnabled(false);
  maskImage->SetEnabled(false);
  // A panel that opened during the fade keeps the tiles away.
  const bool isBehindPanel = gridState == GridState::Panel && fadeOutTilesOnTransition;
  rootGridCanvas->SetEnabled(!isBehindPanel);
  fadeInPart1Hits = 0;
  fadeInPart2 = true;

  // The clamp makes the last step draw exactly 1, which also ends the fade.
  const float alpha = Clamp01(lerpTime);
  lerpTime += Time::Delta() * animationMultiplier;
  TileAlpha(alpha);
  if (alpha < 1) return false;

  ResetTileRenderer();
  lerpTime = 0;
  fadeInPart2 = false;
  SetPointerEnabled(true);
  return true;
}

void CanvasBasedGrid::HideNotices() const {
  if (noDownloadsObject) noDownloadsObject->SetActive(false);
  if (noContentFoundObject) noContentFoundObject->SetActive(false);
}

void CanvasBasedGrid::TileAlpha(float alpha) {
  for (CanvasTileModelController* slot : ActiveSlots()) slot->SetAlpha(alpha);
}

void CanvasBasedGrid::ResetTileRenderer() {
  for (CanvasTileModelController* slot : ActiveSlots()) slot->ForceRefresh();
}

}  // namespace tolm
