#include "home/categories/CategoriesSlider.h"
#include "home/categories/CategoryButton.h"
#include "home/grid/CanvasGridEventInterceptor.h"
#include "home/search/VRKeyboardListener.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/layout/RowLayout.h"
#include "platform/ui/pointer/LaserPointer.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"
#include "shell/selection/RaycasterSelector.h"

namespace tolm {
namespace {

constexpr float kBarWidth = 3.3f;
constexpr float kBarHeight = 0.2f;
/// The underline is this much shorter than a button.
constexpr float kButtonPadding = 0.2f;
/// Pointing this close to either end of a long bar moves it along, at up to this speed.
constexpr float kEdge = 0.4f;
constexpr float kEdgeSpeed = 2.5f;

/// Moves a row of categories that is longer than the bar along behind it: to the category being
/// loaded, and while the pointer rests near either end. A row that fits stands in the middle.
class BarScroller : public Component {
 public:
  Ref<RectTransform> window;
  Ref<RectTransform> row;
  Ref<CanvasCategories> categories;

 private:
  void OnEnable() override {
    CanvasBasedGrid::OnCategoryClicked.Subscribe(this, &BarScroller::Reveal);
  }
  void OnDisable() override { CanvasBasedGrid::OnCategoryClicked.Unsubscribe(this); }

  void Reveal(int categoryId) { shown = categories->GetTransformForCategoryId(categoryId); }

  void OnLateFrame() override {
    const float half = kBarWidth / 2;
    const float spare = std::max(0.0f, row->Size().x / 2 - half);
    Vector3 position = GetTransform().LocalPosition();
    float offset = position.x;
    if (const float push = EdgePush(); push != 0) {
      shown = nullptr;
      offset -= push * kEdgeSpeed * Time::Delta();
    } else if (shown) {
      const float center = shown->GetTransform().LocalPosition().x + shown->GetRect().Center().x;
      const float room = half - shown->Size().x / 2;
      const float goal = std::clamp(offset, -room - center, room - center);
      // The first category is shown at once; later ones are glided to.
      offset = std::exchange(placed, true) ? Lerp(offset, goal, Time::Delta() * 10) : goal;
      if (std::abs(offset - goal) < 1e-4f) shown = nullptr;
    }
    position.x = std::clamp(offset, -spare, spare);
    GetTransform().SetLocalPosition(position);
    // The mask skips whatever lies wholly outside it, and this holds the row.
    RectTransform::Of(Owner()).SetSize(row->Size());
  }

  /// How deep the pointer is into the zone at either end, from -1 on the left to 1 on the right.
  float EdgePush() const {
    const auto* selector = window->Owner().GetInParents<RaycasterSelector>();
    if (!selector || !selector->GetActiveRaycaster()->Enabled()) return 0;
    const auto hit = window->HitPlane(LaserPointer::WorldRay());
    if (!hit || !window->GetRect().Contains(hit->local)) return 0;
    const float depth = (std::abs(hit->local.x) - (kBarWidth / 2 - kEdge)) / kEdge;
    return std::copysign(Clamp01(depth), hit->local.x);
  }

  Ref<RectTransform> shown;
  bool placed = false;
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

  // Only what lies inside the window is drawn, however many categories the row holds.
  SceneObject& window = AddBox(bar, "window", {.size = {kBarWidth, kBarHeight}});
  window.Add<Mask>().skipsWholeChildren = true;
  SceneObject& strip = AddBox(window, "strip", {});
  SceneObject& row = AddBox(strip, "row", {.size = {0, Theme::kControlHeight}});
  row.Add<RowLayout>().fitToContent = true;
  auto& categories = row.Add<CanvasCategories>();
  categories.buttonTemplate = BuildCategoryButton;
  auto& scroller = strip.Add<BarScroller>();
  scroller.window = RectTransform::Of(window);
  scroller.row = RectTransform::Of(row);
  scroller.categories = categories;

  Image& underline =
      AddShape(strip, "underline", {{0, -0.08f}, {0, 0.016f}}, Global::tolmColor, {Theme::kRound});
  underline.Owner().Add<CategoriesSlider>().categoryTransform = categories;

  auto& interceptor = bar.Add<CanvasGridEventInterceptor>();
  interceptor.disableOnDetail = true;
  interceptor.SetActiveEvent.Bind(&categories, &CanvasCategories::MaybeSetActiveFromDetails);
  bar.Add<VRKeyboardListener>().SetActiveEvent.Bind(&categories,
                                                    &CanvasCategories::MaybeSetActiveFromKeyboard);
}

}  // namespace tolm
