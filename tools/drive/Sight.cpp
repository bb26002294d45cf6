/*
 * Works out from the live scene what a viewer could see, read and press. Visible filters the
 * graphics of the canvases by opacity, position and fades; Find narrows that to a target, and
 * Texts, Tiles and Controls report from the same list. AimAt goes further and casts a ray to prove
 * that a press would arrive. The constructor's subscriptions keep isLoadingCategory current, which
 * IsGridBusy combines with the grid's own movement.
 */
#include "Sight.h"

#include <algorithm>
#include <set>

#include "home/grid/CanvasBasedGrid.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Strings.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"
#include "player/AndroidVideoPlayer.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"

namespace tolm {
namespace {

/// Whether the menu is moving between its grid and a film's page.
bool IsPageMoving() {
  const GridState state = CanvasBasedGrid::gridState;
  return state == GridState::isTweeningToGrid || state == GridState::isTweeningToPanel;
}

/// Whether the pause panel over a film is fading in or out.
bool IsPausePanelMoving() {
  using enum CanvasBasedVideoPlaybackUI::VideoUIPausedState;
  const auto& overlay = CanvasBasedVideoPlaybackUI::instance;
  return overlay && (overlay->pausedState == TransitioningPlayingToPaused ||
                     overlay->pausedState == TransitioningPausedToPlaying);
}

// Ignores case, and a final asterisk asks for a prefix: "Play*" matches "playing". A lone "*"
// leaves an empty prefix, which every text starts with; Texts relies on that.
bool Matches(const std::string& shown, const std::string& pattern) {
  const std::string wanted = ToLower(pattern);
  if (!wanted.ends_with('*')) return ToLower(shown) == wanted;
  return ToLower(shown).starts_with(wanted.substr(0, wanted.size() - 1));
}

bool IsTarget(SceneObject& object, const Target& target) {
  if (target.kind == Target::Kind::Object) return object.name == target.name;
  if (target.kind == Target::Kind::Tile) {
    const auto* tile = object.Get<CanvasTile>();
    return tile && tile->ContentId() == ParseInt(target.name);
  }
  const auto* text = object.Get<Text>();
  return text && Matches(text->PlainText(), target.name);
}

/// Tiles fade by their shaders, which a canvas knows nothing of.
bool IsOnFadedTile(const SceneObject& object) {
  const auto* tile = object.GetInParents<CanvasTile>();
  if (!tile) return false;
  const CanvasBasedGrid& grid = *CanvasBasedGrid::Instance;
  return tile->cellVisibility() > CellVisibilityState::PartiallyVisible || grid.animateTilesIn ||
         grid.animateTilesOut || CanvasBasedGrid::gridState != GridState::Grid;
}

// A canvas with a higher render queue than the fade counts as drawn over it, so its objects stay
// visible during a fade and can be aimed at while the grid is busy.
bool IsAboveFade(const SceneObject& object) {
  return object.GetInParents<Canvas>()->renderQueue > CameraFadeController::kRenderQueue;
}

Vector3 CenterOf(const SceneObject& object) {
  return object.Require<RectTransform>().WorldCenter();
}

}  // namespace

Sight::Sight(const Viewport& viewport) : viewport(viewport) {
  CanvasBasedGrid::OnCategoryLoadingStart.Subscribe(this, [this] { isLoadingCategory = true; });
  CanvasBasedGrid::OnCategoryLoadingEnd.Subscribe(this, [this] { isLoadingCategory = false; });
}

std::string Sight::State() {
  const auto& controller = StateController::instance;
  // Before there is a controller the state reads as HMDStartup, so this can be called at any time,
  // even for an error report.
  return std::string(
      ToString(controller ? controller->State() : StateController::eState::HMDStartup));
}

bool Sight::IsClear() {
  const CameraFadeController* fade = CameraFadeController::OfMainCamera();
  // Without a fade controller on the main camera the screen counts as clear.
  return !fade || !fade->isFading;
}

bool Sight::IsSettled() { return IsClear() && !IsPageMoving() && !IsPausePanelMoving(); }

double Sight::Position() {
  const auto& player = AndroidVideoPlayer::instance;
  // The player counts in milliseconds: 1500 becomes 1.5.
  return player ? player->Player->GetCurrentPosition() / 1000.0 : 0;
}

bool Sight::IsInView(Vector3 point) const {
  const Camera* camera = Camera::Viewer();
  if (!camera) return false;
  const Vector3 seen = camera->GetTransform().InverseTransformPoint(point);
  // The half extent is that of the view at depth 1 and grows with depth: if it is 1 wide, a point
  // at depth 2 may lie up to 2 to the side. Behind the camera the depth is negative, so the bound
  // is too, and no absolute value is below it.
  return glm::all(glm::lessThan(glm::abs(Vector2(seen)), viewport.HalfExtent() * seen.z));
}

std::vector<SceneObject*> Sight::Visible() const {
  std::vector<SceneObject*> objects;
  for (const PlacedGraphic& placed : Canvas::AllGraphics()) {
    SceneObject& object = placed.graphic->Owner();
    // The centre decides: an object whose centre is out of view is left out even if its edge
    // shows.
    if (placed.alpha < 0.999f || !IsInView(CenterOf(object)) || IsOnFadedTile(object)) continue;
    if (IsClear() || IsAboveFade(object)) objects.push_back(&object);
  }
  return objects;
}

std::vector<SceneObject*> Sight::Find(const Target& target) const {
  std::vector<SceneObject*> objects = Visible();
  std::erase_if(objects, [&](SceneObject* object) { return !IsTarget(*object, target); });
  return objects;
}

std::vector<std::string> Sight::Texts() const {
  std::vector<std::string> texts;
  for (const SceneObject* object : Find({Target::Kind::Text, "*"})) {
    std::string text = object->Require<Text>().PlainText();
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<int> Sight::Tiles() const {
  std::vector<const CanvasTile*> tiles;
  for (const SceneObject* object : Visible()) {
    if (const auto* tile = object->Get<CanvasTile>()) tiles.push_back(tile);
  }
  // Graphics come in the order of the canvases, so the tiles are sorted by the place of their
  // parents among its siblings.
  std::ranges::sort(tiles, {},
                    [](const CanvasTile* tile) { return tile->Owner().Parent()->SiblingIndex(); });
  std::vector<int> ids;
  for (const CanvasTile* tile : tiles) ids.push_back(tile->ContentId());
  return ids;
}

std::vector<std::string> Sight::Controls() const {
  // Several graphics can lead to one control, so the set drops repeats; it also puts the names in
  // alphabetical order.
  std::set<std::string> names;
  for (SceneObject* object : Visible()) {
    const SceneObject* control = FindHandler<PointerDownHandler>(object);
    if (control && !control->name.empty()) names.insert(control->name);
  }
  return {names.begin(), names.end()};
}

bool Sight::IsGridBusy() const {
  const auto& grid = CanvasBasedGrid::Instance;
  return grid && (isLoadingCategory || grid->isScrollerTweening || IsPageMoving());
}

std::optional<Vector3> Sight::AimAt(const Target& target) const {
  for (SceneObject* object : Find(target)) {
    // While the grid loads or moves, only what lies above the fade can be aimed at.
    if (IsGridBusy() && !IsAboveFade(*object)) continue;
    // The centre's world position serves as the direction, so the aim is taken from the world's
    // origin.
    const Vector3 direction = Normalized(CenterOf(*object));
    SceneObject* control = FindHandler<PointerDownHandler>(object);
    // Nothing here takes a press, so there is no control for the ray to confirm.
    if (!control) return direction;

    const auto* selectable = control->Get<Selectable>();
    if (selectable && !selectable->IsInteractable()) continue;
    // The ray may meet a different graphic of the same control, so the handlers are compared and
    // not the objects. If something else covers the control, the next match gets its turn.
    if (FindHandler<PointerDownHandler>(Raycast({.direction = direction}).object.Get()) == control)
      return direction;
  }
  return std::nullopt;
}

}  // namespace tolm
