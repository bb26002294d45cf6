#pragma once

#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/widgets/CanvasBasedButtonHandler.h"

namespace tolm {

/// Freezes the hover of the slider and of the play button while the slider is dragged.
class ScrollBarSelectHandler : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  Ref<CanvasBasedButtonHandler> playButton;
  bool isDragging = false;

  void OnBeginDrag(PointerEvent&) override { SetDragging(true); }
  void OnEndDrag(PointerEvent&) override { SetDragging(false); }

 private:
  void OnFirstFrame() override {
    thisButton = Owner().Require<CanvasBasedButtonHandler>();
    canvasBasedVideoPlaybackUI = Owner().Root().GetInChildren<CanvasBasedVideoPlaybackUI>();
  }

  void SetDragging(bool dragging) {
    isDragging = playButton->blockSelections = thisButton->blockSelections = dragging;
  }

  Ref<CanvasBasedButtonHandler> thisButton;
  Ref<CanvasBasedVideoPlaybackUI> canvasBasedVideoPlaybackUI;
};

}  // namespace tolm
