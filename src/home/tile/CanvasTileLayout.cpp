/*
 * Places a tile on the grid's curve and sets its fade. LayOut takes the visibility from the tile's
 * slot, measures where the slot stands between the window's first and last columns, and only then
 * places the tile, because PlaceOnCylinder uses the measured angleUnclamped. While the grid is
 * shown, the same measurement also supplies the alpha and gradient. A pass is skipped unless
 * allowTileUpdate has been raised or the tile has its outline.
 */
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"
#include "shell/input/TolmInput.h"

namespace tolm {
namespace {

/// How much nearer a tile comes when it is pointed at.
constexpr float kHoverLift = 0.3f;

}  // namespace

void CanvasTile::LayOut() {
  // An outlined tile is laid out without a request, since its lean follows the cursor from frame
  // to frame.
  if ((!allowTileUpdate && !selectedShader) || !visibilityManager) return;
  const bool isGridShown = CanvasBasedGrid::gridState == GridState::Grid;
  if (isGridShown) FollowSlotVisibility();
  MeasureAgainstWindow();

  if (parentCanvasBasedGrid->disableCurve ||
      CellVisibility == CellVisibilityState::FullyInvisible) {
    localRectTrans->SetAnchoredPosition3D({});
    GetTransform().SetLocalRotation({});
  } else {
    PlaceOnCylinder();
  }
  if (isGridShown) SetAlphaAndGradient(correctRangeForUltimateVisibility, remappedRange);
  allowTileUpdate = false;
}

void CanvasTile::FollowSlotVisibility() {
  const CellVisibilityState visibility = visibilityManager->cellVisibility;
  // While the tile is selected and outlined, SetShader refuses this request, so the outline
  // survives.
  SetShader(visibility == CellVisibilityState::FullyVisible ? ShaderStates::OpaqueNotSelected
                                                            : ShaderStates::Transparent);
  const bool wantsInput =
      !TolmInput::ErrorMode() && visibility != CellVisibilityState::FullyInvisible;
  if (wantsInput && buttonInputDisabled) EnableButtonInput();
  if (!wantsInput && !buttonInputDisabled) DisableButtonInput();
  SetCellVisibility(visibility);
}

void CanvasTile::SetCellVisibility(CellVisibilityState value) {
  if (value == CellVisibility || ignoreTileUpdate) return;
  CellVisibility = value;
  for (RawImage* image : Owner().GetAllInChildren<RawImage>()) {
    image->SetEnabled(value != CellVisibilityState::FullyInvisible);
  }
}

// angleUnclamped is 0 at the first column and 1 at the last: with those columns at 0 and 3, a slot
// at 1.5 gives 0.5. Outside the window, angleBegin goes from 1 at the first column to 0 at
// minRange, and angleEnd from 1 at the last column to 0 at maxRange.
void CanvasTile::MeasureAgainstWindow() {
  const CanvasBasedGrid& grid = *parentCanvasBasedGrid;
  const float leftEdge = visibilityManager->correctlyAnchoredProxyPosition;
  const float firstColumn = grid.LeftEdge();
  const float lastColumn = grid.RightEdge() - tileWidth;

  angleUnclamped = (leftEdge - firstColumn) / (lastColumn - firstColumn);
  angleBegin = (leftEdge - minRange) / (firstColumn - minRange);
  angleEnd = 1 - (leftEdge - lastColumn) / (maxRange - lastColumn);
  if (angleUnclamped < 0) {
    remappedRange = 0;
    correctRangeForUltimateVisibility = angleBegin;
  } else if (angleUnclamped > 1) {
    correctRangeForUltimateVisibility = angleEnd;
    remappedRange = 1;
  }
  // Inside the window both keep the values of the last frame in an edge's range.
}

// With rotateCenter at 135, the first column stands at 135 degrees, the middle at 90 and the last
// at 45, so the middle tile gets no yaw and the first turns by -45.
void CanvasTile::PlaceOnCylinder() {
  const CanvasBasedGrid& grid = *parentCanvasBasedGrid;
  const float radius = Lerp(grid.tileRadius, grid.tileRadius - kHoverLift, lastTintSelectedOutline);
  // The window's first and last columns stand a quarter of a circle apart.
  const float angle = grid.rotateCenter * 0.017453292f - angleUnclamped * halfPI;

  // The slot slides along a straight line; taking its place away leaves the tile on the circle.
  const float slotX =
      visibilityManager->GetTransform().LocalPosition().x + grid.GetTransform().LocalPosition().x;
  const Vector2 point =
      PointOnCircle(radius, glm::degrees(angle), {grid.RightEdge() - slotX, -grid.zOffset});
  const Vector3 target(point.x, localRectTrans->AnchoredPosition().y, point.y);
  localRectTrans->SetAnchoredPosition3D(Lerp(Vector3(), target, grid.lerpFromCircleToCylinder));

  LeanTowardsCursor();
  const Quaternion rotation =
      Euler(0, (halfPI - angle) * 57.29578f, 0) * Euler(mRot.y * 20, mRot.x * 10, 0);
  GetTransform().SetLocalRotation(Slerp({}, rotation, grid.lerpFromCircleToCylinder));
}

void CanvasTile::LeanTowardsCursor() {
  const Transform* cursor =
      KavrinInputManager::instance ? KavrinInputManager::instance->Cursor() : nullptr;
  if (selectedShader && cursor) {
    const Vector3 point = GetTransform().InverseTransformPoint(cursor->Position());
    // Half a unit sideways or a quarter of a unit up already gives the full lean, which
    // PlaceOnCylinder turns into 10 or 20 degrees.
    const Vector2 goal = glm::clamp(Vector2(-point.x / 0.5f, point.y / 0.25f), -1.0f, 1.0f);
    mRot = Lerp(mRot, goal, Time::Delta() * 5);
  }
  // A full outline keeps the lean; as the outline fades, each pass shrinks it, down to nothing at
  // 0.
  mRot = Lerp(Vector2(), mRot, lastTintSelectedOutline);
}

Vector2 CanvasTile::PointOnCircle(float radius, float angleInDegrees, Vector2 origin) {
  const float angle = glm::radians(angleInDegrees);
  return origin + radius * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace tolm
