/*
 * Carries a panel through its life in the grid's place. `RequestOpen` claims `ActivePanel` and
 * asks the grid to move; after that `OnChangedGridScene` opens, settles, closes and finally
 * releases the panel as the states go by, while `OnChangingGridScene` passes on the frames between
 * them. Derived panels fill in the steps through the virtual methods. The role must be given back
 * exactly once for each claim, since both a second claim and a release by a panel without the role
 * throw.
 */
#include "home/detail/CanvasBasedPanel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "home/grid/CanvasBasedGrid.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"
#include "shell/selection/RaycasterSelector.h"

namespace tolm {
namespace {

CanvasBasedGrid& Grid() { return *CanvasBasedGrid::Instance; }

}  // namespace

bool CanvasBasedPanel::RequestOpen(int data) {
  // Claimed first, so that a role which another panel holds is heard of before the grid is asked:
  // in Panel the grid would take the request for a close of that panel.
  SetAsMainCanvas();
  Grid().MoveToPanelOrGridState(data);
  // The grid shows its consent by having entered this state when the call returns; with any other
  // state the claim is undone, so that another panel can open.
  if (CanvasBasedGrid::gridState == GridState::isTweeningToPanel) return true;
  DoneWithCanvas();
  return false;
}

void CanvasBasedPanel::SetAsMainCanvas() {
  if (const auto& holder = Grid().ActivePanel) {
    throw std::logic_error(
        fmt::format("ActivePanel must be null, but has instance of ({})! Check your States!",
                    holder->Owner().name));
  }
  Grid().ActivePanel = this;
}

void CanvasBasedPanel::DoneWithCanvas() {
  if (Grid().ActivePanel.Get() != this) {
    throw std::logic_error(
        fmt::format("ActivePanel must be instance of this ({})! Check your States!", Owner().name));
  }
  Grid().ActivePanel = nullptr;
}

void CanvasBasedPanel::OnChangedGridScene(GridState newState, bool force) {
  // A repeated Grid would otherwise release a role that is already given back, and throw.
  if (!force && newState == state) return;
  switch (newState) {
    case GridState::Grid:
      SetCanvasEnabled(false);
      DoneWithCanvas();
      break;
    case GridState::isTweeningToPanel:
      SetCanvasEnabled(true);
      // Pointing works from the start of the opening, but the content is made to block rays only
      // when Panel is reached.
      SetPointerEnabled(true);
      Open(false);
      break;
    case GridState::Panel:
      detailViewParent->blocksRaycasts = true;
      break;
    case GridState::isTweeningToGrid:
      Close();
      break;
    case GridState::Unknown:
      break;
  }
  state = newState;
}

void CanvasBasedPanel::OnChangingGridScene(GridState newState, float value) {
  // The grid counts the other way round, 1 at the grid and 0 at the panel: its 0.25 becomes 0.75
  // here.
  if (newState != GridState::Unknown) UpdateTweenPosition(1 - value);
}

void CanvasBasedPanel::Open(bool recenter) {
  detailViewParent->Owner().SetActive(true);
  Grid().ToggleUINav(false);
  SetOpenPosition();
  // Re-centring happens while the panel is already in view or fading in, and a new fade would
  // blink it out to zero first.
  if (!recenter) TweenEntireCanvas(0, 1, 0, true);
  OpenPanel(recenter);
}

void CanvasBasedPanel::Close() {
  Grid().ToggleUINav(true);
  TweenEntireCanvas(1, 0, 0, false);
  ClosePanel();
}

void CanvasBasedPanel::RecenterPanel() {
  Open(true);
  // Forced, because the panel is as a rule in this state already and the call would return without
  // doing anything.
  OnChangedGridScene(GridState::Panel, true);
}

void CanvasBasedPanel::OnFrame() {
  if (!allowRecenter || !TolmInput::WasRecenteredLastFrame() || Grid().ActivePanel.Get() != this)
    return;
  const GridState gridState = CanvasBasedGrid::gridState;
  if (gridState == GridState::Panel || gridState == GridState::isTweeningToPanel) RecenterPanel();
}

void CanvasBasedPanel::SetOpenPosition() { PlaceAgainst(Grid().rootGridCanvas->GetTransform()); }

void CanvasBasedPanel::PlaceAgainst(const Transform& origin) {
  Transform& panel = GetTransform();
  Global::CenterObjectWhereInFrontOfObjectAtDistance(origin, panelOffset - kOffsetToDistance, panel,
                                                     true);
  panel.Rotate({0, 180, 0});
  // The height is dropped after placing, whatever the height of the origin: (1, 1.6, 2) becomes
  // (1, 0, 2).
  panel.SetPosition(panel.Position() * Vector3(1, 0, 1));
}

void CanvasBasedPanel::SetPointerEnabled(bool enabled) const {
  Owner().Require<RaycasterSelector>().GetActiveRaycaster()->SetEnabled(enabled);
}

void CanvasBasedPanel::SetCanvasEnabled(bool enabled) const {
  Owner().GetInChildren<Canvas>()->SetEnabled(enabled);
}

void CanvasBasedPanel::TweenEntireCanvas(float from, float to, float /*delay*/,
                                         bool /*tweenedIn*/) {
  Start(entireCanvasTween.tween(from, to, 0.25f));
}

}  // namespace tolm
