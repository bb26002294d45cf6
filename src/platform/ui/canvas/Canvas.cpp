/*
 * Flattens the tree of objects under a canvas into one list of graphics, back to front. `Walk`
 * hands a `PlacedGraphic` down by value, so fading, clipping and the raycaster in charge pass from
 * parent to child but not between siblings. Canvases met on the way are set aside and walked
 * afterwards. `Draw` and `AllGraphics` both rely on `Collect`, so graphics are aimed at in the
 * order in which they are painted.
 */
#include "platform/ui/canvas/Canvas.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/pointer/Raycast.h"

namespace tolm {
namespace {

/// Whether any of `drawn`, a rectangle in the transform's space, can show through the clip. What
/// cannot costs nothing to draw or to aim at, however many of them a long row holds.
bool Overlaps(const Transform& transform, const Rect& drawn, const ClipArea& clip) {
  // Compares bounding boxes in the clip's space, so a turned rectangle may pass although nothing
  // of it shows. Touching is not enough: with a clip from 0 to 100, a rectangle that starts at 100
  // is out.
  const Matrix4 toClip = clip.worldToClip * transform.LocalToWorld();
  Vector2 low(std::numeric_limits<float>::infinity());
  Vector2 high(-std::numeric_limits<float>::infinity());
  for (const Vector2& corner : {drawn.min, drawn.max, Vector2(drawn.min.x, drawn.max.y),
                                Vector2(drawn.max.x, drawn.min.y)}) {
    const Vector2 seen(toClip * Vector4(corner, 0, 1));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  return glm::all(glm::lessThan(low, clip.rect.max)) &&
         glm::all(glm::greaterThan(high, clip.rect.min));
}

/// Walks the objects of one canvas, and then those of the canvases inside it.
class Walk {
 public:
  Walk(Vector3 eye, std::vector<PlacedGraphic>& graphics) : eye(eye), graphics(graphics) {}

  void Run(const Canvas& canvas, PlacedGraphic inherited) {
    const auto raycasters = canvas.Owner().GetAll<GraphicRaycaster>();
    if (!raycasters.empty()) {
      // With raycasters present but all disabled the result is null, not the outer canvas's
      // raycaster; that one is kept only where there are none.
      const auto enabled = std::ranges::find_if(raycasters, &Component::Enabled);
      inherited.raycaster = enabled == raycasters.end() ? nullptr : *enabled;
    }
    Visit(canvas.Owner(), inherited, &canvas, false);

    // The distance is negated to put far before near: at 5 and 2 units the keys are -5 and -2.
    // Equal keys keep the order of the tree.
    std::ranges::stable_sort(inner, {}, [&](const Inner& entry) {
      return std::pair(entry.canvas->sortingOrder,
                       -glm::distance(eye, entry.canvas->GetTransform().Position()));
    });
    for (const Inner& entry : inner) Walk(eye, graphics).Run(*entry.canvas, entry.inherited);
  }

 private:
  struct Inner {
    const Canvas* canvas;
    PlacedGraphic inherited;
  };

  /// `wholeOutside`: the innermost mask lets whatever lies outside it be skipped with all below it.
  void Visit(const SceneObject& object, const PlacedGraphic& inherited, const Canvas* own,
             bool wholeOutside) {
    Graphic* graphic = object.Get<Graphic>();
    // Only a mask sets this flag, together with the clip, so `inherited.clip` holds a value here.
    if (wholeOutside) {
      const auto* area = object.Get<RectTransform>();
      if (area && !Overlaps(object.transform, area->GetRect(), *inherited.clip)) return;
    }

    if (const Canvas* canvas = object.Get<Canvas>(); canvas && canvas != own) {
      // Passes on `inherited`, since the inner walk visits this object again and applies its group
      // then; doing it here too would fade it twice.
      if (canvas->Enabled()) inner.push_back({canvas, inherited});
      return;
    }

    PlacedGraphic placed = inherited;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
      // Groups multiply: 0.5 inside 0.5 gives 0.25.
      placed.alpha *= group->alpha;
      placed.blocksRaycasts &= group->blocksRaycasts;
    }
    const Mask* mask = object.Get<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;

    // Still tested against the outer clip, as a mask does not cut its own graphic.
    if (graphic && graphic->Enabled() &&
        (!placed.clip || Overlaps(object.transform, graphic->Bounds(), *placed.clip))) {
      graphics.push_back(placed);
      graphics.back().graphic = graphic;
      graphics.back().drawn = !mask || mask->showMaskGraphic;
    }
    if (const auto* area = mask ? object.Get<RectTransform>() : nullptr) {
      placed.clip = ClipArea{glm::inverse(object.transform.LocalToWorld()), area->GetRect()};
      // An inner mask without the promise ends the skipping for its children.
      wholeOutside = mask->skipsWholeChildren;
    }
    // Most objects of a long grid are empty slots, which are passed over without a look inside.
    for (const SceneObject* child : object.ChildrenHoldingGraphics()) {
      if (child->ActiveSelf()) Visit(*child, placed, own, wholeOutside);
    }
  }

  const Vector3 eye;
  std::vector<PlacedGraphic>& graphics;
  std::vector<Inner> inner;
};

}  // namespace

void Canvas::Collect(Vector3 eye, std::vector<PlacedGraphic>& graphics) {
  const SceneObject* parent = Owner().Parent();
  if (parent && parent->GetInParents<Canvas>()) return;
  Walk(eye, graphics).Run(*this, {});
}

void Canvas::Draw(DrawList& list) {
  std::vector<PlacedGraphic> graphics;
  Collect(list.eyePosition, graphics);
  for (const PlacedGraphic& placed : graphics) {
    Graphic& graphic = *placed.graphic;
    const Color tint = graphic.color * Color(1, 1, 1, placed.alpha);
    // Skipped for drawing only; `AllGraphics` still lists such a graphic, so the pointer can find
    // it.
    if (!placed.drawn || tint.a <= 0) continue;
    if (std::optional<Quad> quad = graphic.MakeQuad()) {
      list.items.push_back({std::move(*quad), graphic.GetTransform().LocalToWorld(),
                            graphic.material, tint, placed.clip});
    }
  }
}

std::vector<PlacedGraphic> Canvas::AllGraphics() {
  const Camera* camera = Camera::Viewer();
  const Vector3 eye = camera ? camera->GetTransform().Position() : Vector3();
  std::vector<PlacedGraphic> graphics;
  for (Drawable* drawable : InDrawOrder(eye)) {
    if (auto* canvas = dynamic_cast<Canvas*>(drawable)) canvas->Collect(eye, graphics);
  }
  return graphics;
}

}  // namespace tolm
