/*
 * Moves a tab over the grid in two layers: the cell ranges jump at once in Shift, while the drawn
 * position follows in a tween begun by Animate.
 */
#include "player/legacy/focus/Tab.h"

#include <fmt/format.h>

#include "platform/engine/scene/Tweens.h"

namespace tolm {

std::string Range::ToString() const { return fmt::format("{}-{}", min, max); }

Tab::Tab(IFocusable& f, Range row, Range col)
    : name(fmt::format("[{}]x[{}]", row.ToString(), col.ToString())),
      f(f),
      row(row),
      col(col),
      rowAnim(static_cast<float>(row.min)),
      colAnim(static_cast<float>(col.min)) {}

void Tab::Shift(int r, int c) {
  row.Shift(r);
  col.Shift(c);
}

void Tab::Animate(float delay) {
  rowAnimStart = rowAnim;
  colAnimStart = colAnim;
  // The tween belongs to the focusable, which may outlive the layout.
  const auto step = [tab = Ref<Tab>(this)](float t) {
    if (tab) tab->onUpdate(t);
  };
  Tweens::Start(*f, {.seconds = 0.5f, .ease = Ease::InOutQuad, .delay = delay, .onStep = step});
}

void Tab::onUpdate(float t) {
  // row.min is read anew at each step, so a Shift during the glide bends it towards the new cell.
  // From 0 to 2, t = 0.5 gives 1.
  rowAnim = rowAnimStart + (static_cast<float>(row.min) - rowAnimStart) * t;
  colAnim = colAnimStart + (static_cast<float>(col.min) - colAnimStart) * t;
}

}  // namespace tolm
