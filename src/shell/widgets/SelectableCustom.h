#pragma once

#include "shell/helpers/Global.h"
#include "shell/widgets/Hover.h"

namespace tolm {

/// Base of the hover widgets that have no selection owner, and so go on working during a dialog.
class SelectableCustom : public Component, public HoverHandler {
 public:
  Color nonHoverTintColor = kWhite;
  Color hoverTintColor = Global::tolmColor;
  /// Tints without moving.
  bool isProxyElement = false;
  /// Freezes the widget as selected or not.
  bool blockSelections = false;
  bool isSelected = false;

  void HandleCellSelected() override { SetSelected(true); }
  void HandleCellDeselected() override { SetSelected(false); }
  /// `val` is 0 at rest and 1 when fully selected.
  virtual void TweenColorUpdate(float /*val*/) {}

 protected:
  void OnCreate() override { thisRectTransform = RectTransform::Of(Owner()); }

  Ref<RectTransform> thisRectTransform;

 private:
  void OnDisable() override { HandleCellDeselected(); }
  void SetSelected(bool selected);

  int lastTweenID = 0;
};

}  // namespace tolm
