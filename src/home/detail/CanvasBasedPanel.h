#pragma once

#include "home/grid/GridState.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/helpers/Tween.h"

namespace tolm {

/// Base of the panels that take the grid's place. A panel claims the grid's `ActivePanel` before
/// the grid moves, is driven by the grid from then on, and gives the role up when the grid is back.
class CanvasBasedPanel : public Component {
 public:
  Ref<CanvasGroup> detailViewParent;  ///< The content, which fades.
  float panelOffset = 0;
  bool allowRecenter = false;

  /// Claims the role and asks the grid to give way for `data`. False when the grid refuses, and the
  /// role is given back; throws as `SetAsMainCanvas` does when a panel holds the role already.
  bool RequestOpen(int data);

  /// Throw `std::logic_error`: the first when a panel holds the role already, the second when
  /// this one does not hold it.
  void SetAsMainCanvas();
  void DoneWithCanvas();

  void OnChangedGridScene(GridState newState, bool force = false);
  void OnChangingGridScene(GridState newState, float value);

  void Open(bool recenter);
  void Close();
  void RecenterPanel();

 protected:
  /// Taken from `panelOffset` when a panel is placed against the grid or a tile.
  static constexpr float kOffsetToDistance = 1.124083f;

  /// One frame of the change: 0 at the grid, 1 at the panel.
  virtual void UpdateTweenPosition(float value) = 0;
  virtual void OpenPanel(bool recenter) = 0;
  virtual void ClosePanel() = 0;
  virtual void SetOpenPosition();
  void OnFrame() override;

  void PlaceAgainst(const Transform& origin);
  void SetPointerEnabled(bool enabled) const;
  void SetCanvasEnabled(bool enabled) const;

 private:
  /// Over a quarter of a second, whatever the last two say.
  void TweenEntireCanvas(float from, float to, float delay, bool tweenedIn);
  void TweenCanvasAlpha(float alpha) const { detailViewParent->alpha = alpha; }

  GridState state = GridState::Unknown;
  Tween<float> entireCanvasTween{[this](float alpha) { TweenCanvasAlpha(alpha); }, {}, 0.5f};
};

}  // namespace tolm
