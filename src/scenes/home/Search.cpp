/*
 * Builds the search object and the keyboard under it. The keyboard is laid out in units of its
 * own, on a board whose scale turns them into metres; VRKeyboard is handed BuildKey, the key pitch
 * and the place of the first key. The grid's interceptor is bound to the keyboard's visibility,
 * and error dialogs switch the board's interaction off and on again.
 */
#include "home/grid/CanvasGridEventInterceptor.h"
#include "home/search/VRKeyboard.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/widgets/ButtonMiddleman.h"

namespace tolm {
namespace {

/// The keyboard counts in units of its own, each this many metres.
constexpr float kUnit = 0.0044f;
// A key's cell is about 0.158 by 0.123 m, and the board's 13 by 6 cells are 468 by 168 units,
// about 2.06 by 0.74 m.
const Vector2 kKeyPitch{36, 28};
/// Thirteen keys by six, around the point 5.5 keys right of "1" and 1.5 below it.
const Vector2 kBoard = Vector2(13, 6) * kKeyPitch;
// Theme sizes are in metres, so they are divided by kUnit here and the board's scale multiplies
// them back.
const LabelStyle kKeyLabel{
    .size = Theme::kSmallSize / kUnit, .weight = FontWeight::Medium, .align = TextAlign::Center};

void BuildKey(SceneObject& object) {
  object.Add<RectTransform>();
  Image& plate = AddShape(object, "plate", {}, Theme::kRaised, {6});
  plate.GetRectTransform().Stretch(Vector2(1.5f));
  plate.raycastTarget = true;
  AddLabel(object, "label", {}, kKeyLabel).GetRectTransform().Stretch();

  const ButtonParts parts{object, object.Add<Button>(), plate};
  AddHover(parts);
  // Behind the plates, where it catches what falls between them.
  object.Add<BoxCollider>().center = {0, 0, 1};
  auto& middleman = object.Add<ButtonMiddleman>();
  middleman.timeThrottle = 0.05f;
  parts.button.onClick.Bind(&middleman, &ButtonMiddleman::OnUIClick);
}

Text& AddField(SceneObject& board) {
  // The field is centred at (36, 70) and 393 units wide, so it ends at 232.5, just inside the
  // board's right edge at 234.
  const Box box{Vector2(1, 2.5f) * kKeyPitch, Vector2(11, 1) * kKeyPitch - 3.0f};
  SceneObject& field = AddShape(board, "field", box, Theme::kBackground, {6}).Owner();
  AddIcon(field, "search", {16 - box.size.x / 2, 0}, 16, Theme::kSecondaryText);
  Text& typed = AddLabel(field, "typed", {}, {.size = Theme::kBodySize / kUnit});
  typed.GetRectTransform().Stretch({32, 0});
  return typed;
}

VRKeyboard& AddKeyboard(SceneObject& parent) {
  SceneObject& board = parent.AddChild("Keyboard");
  MakeMenuCanvas(board, {0, -0.96f, Theme::kCanvasDistance}, kBoard).renderQueue =
      RenderQueue::kInterface + 5;
  board.transform.SetLocalScale(Vector3(kUnit));
  AddShape(board, "backdrop", {.size = kBoard + 12.0f}, Theme::kSurface, {12});

  // A dialog does not shield the keys' colliders from the pointer.
  auto& group = board.Add<CanvasGroup>();
  ErrorSystem::ErrorEvent.Subscribe(&group, [&group] { group.interactable = false; });
  ErrorSystem::ErrorClosedEvent.Subscribe(&group, [&group] { group.interactable = true; });

  auto& keyboard = board.Add<VRKeyboard>();
  keyboard.canvas = board;
  keyboard.buttonPrototype = BuildKey;
  keyboard.displayText = AddField(board);
  keyboard.spacing = kKeyPitch;
  // The centre of "1" in board units, (-198, 42), which puts the board's middle 5.5 keys right of
  // it and 1.5 below.
  keyboard.origin = Vector2(-5.5f, 1.5f) * kKeyPitch;
  return keyboard;
}

}  // namespace

SearchContentScript& AddSearch(Scene& scene) {
  SceneObject& search = scene.Add("Search");
  auto& interceptor = search.Add<CanvasGridEventInterceptor>();
  interceptor.disableOnDetail = true;
  interceptor.SetActiveEvent.Bind(&AddKeyboard(search),
                                  &VRKeyboard::SetVisibilityWithoutStateChange);
  return search.Add<SearchContentScript>();
}

}  // namespace tolm
