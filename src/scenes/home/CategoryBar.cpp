#include "home/categories/CategoriesSlider.h"
#include "home/categories/CategoryButton.h"
#include "home/grid/CanvasGridEventInterceptor.h"
#include "home/search/VRKeyboardListener.h"
#include "platform/ui/layout/RowLayout.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"

namespace tolm {
namespace {

constexpr float kBarWidth = 3.3f;
/// The underline is this much shorter than a button.
constexpr float kButtonPadding = 0.2f;

/// Shrinks a bar of very many categories, so that it stays clear of the toolbar.
class FitBar : public Component {
 public:
  Ref<RectTransform> row;

 private:
  void OnLateFrame() override {
    GetTransform().SetLocalScale(Vector3(kBarWidth / std::max(row->Size().x, kBarWidth)));
  }
};

void BuildCategoryButton(SceneObject& object) {
  object.Add<RectTransform>(Vector2(0, Theme::kControlHeight));
  object.Add<Image>().color = kClear;
  auto& fit = object.Add<RowLayout>();
  fit.fitToContent = true;
  fit.padding = kButtonPadding / 2;

  auto& category = object.Add<CategoryButton>();
  category.activatedColor = Theme::kText;
  category.selectedColor = Global::tolmColor;
  category.deselectedColor = Theme::kSecondaryText;
  category.text = AddLabel(object, "label", {.size = {0, Theme::kControlHeight}},
                           {.size = 0.08f,
                            .weight = FontWeight::Medium,
                            .color = Theme::kSecondaryText,
                            .overflow = TextOverflow::FitWidth});
  category.text->maxWidth = 0.9f;
  object.Add<Button>().onClick.Bind(&category, &CategoryButton::OnUIClick);
}

}  // namespace

void AddCategoryBar(Scene& scene) {
  SceneObject& bar = scene.Add("Categories");
  MakeMenuCanvas(bar, {0, kHeaderHeight, Theme::kCanvasDistance});

  SceneObject& row = AddBox(bar, "row", {.size = {0, Theme::kControlHeight}});
  row.Add<RowLayout>().fitToContent = true;
  auto& categories = row.Add<CanvasCategories>();
  categories.buttonTemplate = BuildCategoryButton;
  bar.Add<FitBar>().row = RectTransform::Of(row);

  Image& underline =
      AddShape(bar, "underline", {{0, -0.08f}, {0, 0.016f}}, Global::tolmColor, {Theme::kRound});
  underline.Owner().Add<CategoriesSlider>().categoryTransform = categories;

  auto& interceptor = bar.Add<CanvasGridEventInterceptor>();
  interceptor.disableOnDetail = true;
  interceptor.SetActiveEvent.Bind(&categories, &CanvasCategories::MaybeSetActiveFromDetails);
  bar.Add<VRKeyboardListener>().SetActiveEvent.Bind(&categories,
                                                    &CanvasCategories::MaybeSetActiveFromKeyboard);
}

}  // namespace tolm
