/*
 * Setup hands the film ids to the shared grid while that is scaled to nothing and transparent.
 * Enabling the panel's object then scales the grid up and has its tiles animate in, and disabling
 * it has them animate out. In between, UpdateTime turns the film's time into the fill of the ring
 * on the first tile. Setup must come first with a list that is not empty, since without shouldWork
 * the times, the ring and the showing are all skipped.
 */
#include "player/next_film/AutoQueue.h"

#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTile.h"
#include "player/VideoSceneController.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"

namespace tolm {

void AutoQueue::Setup(std::vector<int> arr) {
  suggestedIds = std::move(arr);
  shouldWork = !suggestedIds.empty();
  HandleCreateGrid();
  CanvasBasedGrid::Instance->animateTilesOut = true;
}

void AutoQueue::HandleCreateGrid() const {
  CanvasBasedGrid& grid = *CanvasBasedGrid::Instance;
  grid.GetTransform().SetLocalScale(Vector3(0));
  grid.TileAlpha(0);
  grid.LaunchPopulateGrid(suggestedIds, true, true);
}

void AutoQueue::SetTimes(double startTime, double endTime) {
  if (!shouldWork) return;
  creditStartTime = static_cast<float>(startTime);
  videoDuration = static_cast<float>(endTime);
}

void AutoQueue::UpdateTime(double time) const {
  if (shouldWork && Owner().ActiveSelf()) UpdateSpinner(GetCreditsPercentage(time));
}

float AutoQueue::GetCreditsPercentage(double time) const {
  // With a countdown from 100 to 112, a time of 103 gives 0.75.
  return Global::map(creditStartTime, videoDuration, 1, 0, static_cast<float>(time));
}

void AutoQueue::UpdateSpinner(float value) const {
  if (!suggestedTile) return;
  suggestedTile->SetLoadingSpinnerVisible(true);
  suggestedTile->SetLoadingSpinnerProgress(value);
}

void AutoQueue::Recenter() const {
  if (!shouldWork) return;
  Transform& offer = transformToRecenter->transform;
  const Vector3 own = offer.LocalEulerAngles();
  // Only the yaw follows the camera. Pitch and roll stay the object's own, so a tilted head does
  // not tilt the offer.
  offer.SetLocalRotation(Euler(own.x, Camera::Main()->GetTransform().LocalEulerAngles().y, own.z));
}

void AutoQueue::OnEnable() {
  if (!shouldWork || !CanvasBasedGrid::Instance) return;
  Recenter();
  // The duration is 0 until SetTimes has stored one, so no next film is queued before the times
  // are known.
  if (videoDuration != 0 && VideoSceneController::instance)
    VideoSceneController::instance->TryQueueNextVideo();

  CanvasBasedGrid& grid = *CanvasBasedGrid::Instance;
  grid.GetTransform().SetLocalScale(Vector3(1));
  grid.animateTilesIn = true;
  KavrinInputManager::instance->SetRenderController(true);
  if (grid.idTileLookup.empty()) return;
  cancelImg->SetEnabled(true);
  if (const auto& slot = grid.idTileLookup.front()) suggestedTile = slot->ct;
  if (suggestedTile) suggestedTile->SetLoadingSpinnerVisible(true);
}

void AutoQueue::OnDisable() {
  if (!shouldWork || !CanvasBasedGrid::Instance || !suggestedTile) return;
  suggestedTile->SetLoadingSpinnerVisible(false);
  // A fade-in that is still due would bring the tiles back.
  CanvasBasedGrid::Instance->animateTilesIn = false;
  CanvasBasedGrid::Instance->animateTilesOut = true;
  cancelImg->SetEnabled(false);
}

void AutoQueue::OnFrame() {
  if (TolmInput::WasRecenteredLastFrame()) Recenter();
}

}  // namespace tolm
