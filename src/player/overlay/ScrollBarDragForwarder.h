/*
 * Takes pointer, drag, submit and selection events on its own object and passes them to a slider
 * found among its ancestors. Preparing and continuing a drag go straight to the slider component,
 * while the others are sent to the slider's object through Forward. The slider is looked up in
 * OnFirstFrame, so no event may arrive before that.
 */
#pragma once

#include "platform/ui/controls/Slider.h"

namespace tolm {

/// Makes its object's area work as part of the slider above it.
class ScrollBarDragForwarder : public Component,
                               public InitializePotentialDragHandler,
                               public BeginDragHandler,
                               public DragHandler,
                               public EndDragHandler,
                               public SubmitHandler,
                               public PointerEnterHandler,
                               public PointerExitHandler,
                               public SelectHandler,
                               public DeselectHandler {
 public:
  void OnInitializePotentialDrag(PointerEvent& event) override {
    sr->OnInitializePotentialDrag(event);
  }
  void OnDrag(PointerEvent& event) override { sr->OnDrag(event); }

  void OnBeginDrag(PointerEvent& event) override { Forward(&BeginDragHandler::OnBeginDrag, event); }
  void OnEndDrag(PointerEvent& event) override { Forward(&EndDragHandler::OnEndDrag, event); }
  void OnSubmit(UiEvent& event) override { Forward(&SubmitHandler::OnSubmit, event); }
  void OnPointerEnter(PointerEvent& event) override {
    Forward(&PointerEnterHandler::OnPointerEnter, event);
  }
  void OnPointerExit(PointerEvent& event) override {
    Forward(&PointerExitHandler::OnPointerExit, event);
  }
  void OnSelect(UiEvent& event) override { Forward(&SelectHandler::OnSelect, event); }
  void OnDeselect(UiEvent& event) override { Forward(&DeselectHandler::OnDeselect, event); }

 private:
  // The search begins at the parent, which must exist, so a slider on this object itself is not
  // considered.
  void OnFirstFrame() override { sr = Owner().Parent()->GetInParents<Slider>(); }

  // Method is a pointer to a member of a handler interface and Given its event type, so one
  // template serves both PointerEvent and UiEvent.
  template <class Method, class Given>
  void Forward(Method method, Given& event) const {
    Send(&sr->Owner(), method, event);
  }

  Ref<Slider> sr;
};

}  // namespace tolm
