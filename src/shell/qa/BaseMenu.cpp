/*
 * Opens and closes a menu by running two tweens, one for the panel's position and one for its
 * alpha. Show swaps the menu with the grid and the open button, and starts the fade; Open and
 * Close then start the slide.
 */
#include "shell/qa/BaseMenu.h"

#include "home/grid/CanvasBasedGrid.h"

namespace tolm {

void BaseMenu::OnCreate() {
  if (CloseButton) CloseButton->onClick.Subscribe(this, &BaseMenu::Close);
}

void BaseMenu::Open() {
  // Minus the menu's width, so a 400-wide menu slides from -400 to slideOutOffset. Close and Slide
  // reuse the value, so Open has to come first.
  slideInOffset = -RectTransform::Of(Owner()).Size().x;
  Show(true);
  Tweens::Start(*this, {.from = slideInOffset,
                        .to = slideOutOffset,
                        .seconds = slideTime,
                        .ease = slideInType,
                        .onStep = [this](float val) { Slide(val); },
                        .onComplete = [this] { SlideInComplete(); }});
}

void BaseMenu::Close() {
  Show(false);
  Tweens::Start(*this, {.from = slideOutOffset,
                        .to = slideInOffset,
                        .seconds = slideTime,
                        .ease = slideOutType,
                        .onStep = [this](float val) { Slide(val); }});
}

void BaseMenu::Show(bool open) {
  QAOpenButton->SetActive(!open);
  CanvasBasedGrid::Instance->Owner().SetActive(!open);
  Owner().SetActive(open);
  // Off in both directions; SlideInComplete turns it on again once the opening slide has ended.
  slidePanel->interactable = false;
  Tweens::Start(*this, {.from = open ? 0.0f : 1.0f,
                        .to = open ? 1.0f : 0.0f,
                        .seconds = fadeTime,
                        .ease = fadeType,
                        .onStep = [this](float val) { Fade(val); }});
}

void BaseMenu::Slide(float val) const {
  RectTransform& panel = RectTransform::Of(slidePanel->Owner());
  const float width = -slideInOffset;
  panel.SetSizeDelta({width, panel.SizeDelta().y});
  // The anchored position is that of the pivot, while val is the left edge. With width 400 and
  // pivot 0.5, an edge at -400 puts the pivot at -200.
  panel.SetAnchoredPosition({val + panel.Pivot().x * width, panel.AnchoredPosition().y});
}

}  // namespace tolm
