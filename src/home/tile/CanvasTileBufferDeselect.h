#pragma once

#include "platform/ui/pointer/UiEvents.h"
#include "shell/selection/RaycastableSelectableElement.h"

namespace tolm {

/// A margin around a tile, so that it stays pointed at while it leans. Leaving it deselects the
/// tile, and drags that start on it go to the tile's object.
class CanvasTileBufferDeselect : public Component,
                                 public PointerExitHandler,
                                 public DeselectHandler,
                                 public InitializePotentialDragHandler,
                                 public BeginDragHandler,
                                 public DragHandler,
                                 public EndDragHandler {
 public:
  void OnPointerExit(PointerEvent&) override { parentTile->HandleCellDeselected(); }
  void OnDeselect(UiEvent&) override { parentTile->HandleCellDeselected(); }

  void OnInitializePotentialDrag(PointerEvent& event) override {
    Send(&parentTile->Owner(), &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
  }
  void OnBeginDrag(PointerEvent& event) override {
    Send(&parentTile->Owner(), &BeginDragHandler::OnBeginDrag, event);
  }
  void OnDrag(PointerEvent& event) override {
    Send(&parentTile->Owner(), &DragHandler::OnDrag, event);
  }
  void OnEndDrag(PointerEvent& event) override {
    Send(&parentTile->Owner(), &EndDragHandler::OnEndDrag, event);
  }

 private:
  void OnCreate() override {
    parentTile = Owner().Parent()->GetInChildren<RaycastableSelectableElement>(Inactive::Include);
  }

  Ref<RaycastableSelectableElement> parentTile;
};

}  // namespace tolm
