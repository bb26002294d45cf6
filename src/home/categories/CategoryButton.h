#pragma once

#include "platform/ui/pointer/UiEvents.h"
#include "platform/ui/text/Text.h"

namespace tolm {

/// One category's name in the bar. It takes no clicks while the grid loads a category.
class CategoryButton : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  int id = 0;

 private:
  bool isActive = false;

 public:
  Color selectedColor;  ///< While it is pointed at.
  Color deselectedColor;
  Color activatedColor;
  Ref<Text> text;

 private:
  bool allowInput = true;
  std::string lastText;

 public:
  void SetText(const std::string& title);
  void OnUIClick();
  void OnCategory(int val);
  void LoadCategory(bool animate) const;
  void EnableInput() { allowInput = true; }
  void DisableInput() { allowInput = false; }

  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tolm
