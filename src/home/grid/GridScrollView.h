#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace tolm {

/// A scroll view that drags do not move.
class GridScrollView : public ScrollView {
 public:
  void OnBeginDrag(PointerEvent&) override {}
  void OnDrag(PointerEvent&) override {}
  void OnEndDrag(PointerEvent&) override {}
};

}  // namespace tolm
