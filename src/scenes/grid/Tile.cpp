/*
 * Builds the template from which the pool makes its tiles. The picture, the tile's logic and the
 * canvas group sit on the root object; caption, badges and rings are children with a material and
 * a follower component each, by which they go along with the tile. A dressing component then keeps
 * caption and transparency up to date late in the frame.
 */
#include "scenes/grid/Tile.h"

#include <algorithm>

#include "home/emoji/EmojiManager.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/tile/CanvasTile.h"
#include "home/tile/CanvasTileBufferDeselect.h"
#include "home/tile/CanvasTileRenderingChild.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "scenes/Widgets.h"

namespace tolm {
namespace {

constexpr float kInset = 0.05f;
constexpr float kBadgeSize = 0.15f;
const Color kBadgePlate{0, 0, 0, 0.66f};

/// Names the tile's film, and dims the tile beyond the window. The first column out there stays
/// faintly in sight, since pointing at it is one way to scroll.
class TileDressing : public Component {
 public:
  Ref<CanvasTile> tile;
  Ref<Text> caption;
  Ref<CanvasGroup> group;

 private:
  void OnLateFrame() override {
    // Only a change of film sets the text again, since this runs every frame for each tile. The
    // comparison is by pointer, and a tile without a film gets an empty caption.
    if (tile->Data() != captioned) {
      captioned = tile->Data();
      caption->SetText(captioned ? EmojiManager::Convert(captioned->Title) : "");
    }
    // Without its picture, which is away on the film's page, a tile has nothing to caption.
    caption->SetEnabled(Owner().Require<RawImage>().Enabled());

    // The angle runs from 0 at the first column to 1 at the last, so four columns are three steps
    // apart. At 4/3 a tile is one column out and has alpha 0.5 * 1; at 1.5 it is one and a half
    // out, and the second factor has reached 0.
    const auto steps = static_cast<float>(CanvasBasedGrid::Instance->numberOfElementsVisible - 1);
    const float columnsOutside = (std::abs(tile->AngleUnclamped() - 0.5f) - 0.5f) * steps;
    group->alpha = Lerp(1.0f, 0.5f, columnsOutside) * Clamp01(3 - 2 * columnsOutside);
  }

  DisplayContentPtr captioned;
};

template <class Follower = CanvasTileRenderingChildImage, class Part>
Part& FadeWithTile(Part& part) {
  part.material = Material::Make("TilePart");
  part.Owner().template Add<Follower>();
  return part;
}

SceneObject& AddBadge(SceneObject& tile, std::string name, std::string_view icon) {
  // All badges share the upper right corner, 0.03 in from both edges: 0.5 - 0.105 = 0.395 across
  // and 0.2635 - 0.105 = 0.1585 up.
  const Vector2 corner = kTileSize / 2.0f - Vector2(kBadgeSize / 2 + 0.03f);
  Image& plate =
      AddShape(tile, std::move(name), {corner, Vector2(kBadgeSize)}, kBadgePlate, {Theme::kRound});
  FadeWithTile(plate);
  FadeWithTile(AddIcon(plate.Owner(), icon, {}, kBadgeSize * 0.56f));
  plate.Owner().SetActive(false);
  return plate.Owner();
}

}  // namespace

MaterialPtr MakeTileMaterial() {
  return Material::Make(
      "Tile", {{"_Color", kWhite}, {"_Visible", 1.0f}, {"_OutlineColor", Global::tolmColor}});
}

void BuildTile(SceneObject& object) {
  object.Add<RectTransform>(kTileSize);
  // A canvas of its own lets a lifted tile cover its neighbours.
  object.Add<Canvas>();
  auto& picture = object.Add<RawImage>();
  picture.fit = Fit::Cover;
  picture.shape = {kTileRadius};

  auto& tile = object.Add<CanvasTile>();
  tile.forceHasNoChildDeselectableRegions = true;
  tile.defaultMaterial = MakeTileMaterial();
  // Everything is blended here, so an opaque shader would save nothing.
  tile.mobileShader = tile.mobileShaderSelected = tile.transparentShader =
      tile.defaultMaterial->shader;
  object.Add<Button>().onClick.Bind(&tile, &CanvasTile::OnTileButtonClicked);

  const Box captionBox{{0, 0.095f - kTileSize.y / 2}, {kTileSize.x - 2 * kInset, 0.13f}};
  auto& dressing = object.Add<TileDressing>();
  dressing.tile = tile;
  dressing.group = object.Add<CanvasGroup>();
  dressing.caption = FadeWithTile<CanvasTileRenderingChildText>(
      AddLabel(object, "caption", captionBox, {.size = 0.092f, .weight = FontWeight::Medium}));

  tile.downloadedIcon = AddBadge(object, "downloaded", "check");
  tile.sideloadedIcon = AddBadge(object, "sideloaded", "folder");
  tile.downloadingIcon = AddBadge(object, "downloading", "download");
  // As a child of the downloading badge, the ring appears and goes with it.
  tile.fillCircle = FadeWithTile(AddRing(*tile.downloadingIcon, "progress", {}, kBadgeSize));
  tile.spinnerIcon = FadeWithTile(AddRing(object, "countdown", {0, 0.05f}, 0.25f));
  FadeWithTile(AddShape(tile.spinnerIcon->Owner(), "plate", {.size = Vector2(0.2f)}, kBadgePlate,
                        {Theme::kRound}));
  FadeWithTile(AddIcon(tile.spinnerIcon->Owner(), "play", {}, 0.13f));

  // Reaches 0.03 past the tile on each side. Neighbours are 0.08 apart, so the margins of two
  // resting tiles don't touch.
  SceneObject& margin = AddBox(object, "margin", {.size = kTileSize + Vector2(0.06f)});
  margin.Add<RawImage>().color = kClear;
  margin.Add<CanvasTileBufferDeselect>();
  margin.SetActive(false);
  tile.selectableChild = margin;
}

}  // namespace tolm
