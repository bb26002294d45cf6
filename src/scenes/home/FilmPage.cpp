/*
 * Builds the page of a single film, hidden until its canvas is enabled. A panel holds the
 * picture's place, the actions and the download's state in the left column and the texts in the
 * right one. The parts that change are handed to the page component, and the buttons' clicks lead
 * back to it. That component has to exist before the parts, since they are stored in its fields
 * and bound to it. The picture itself hangs beside the panel, under the root.
 */
#include "home/detail/CanvasBasedDetail.h"
#include "platform/ui/layout/RowLayout.h"
#include "scenes/Widgets.h"
#include "scenes/grid/Tile.h"
#include "scenes/home/HomeParts.h"

namespace tolm {
namespace {

using Page = CanvasBasedDetail;

const Vector2 kPanel{3.7f, 1.62f};
constexpr float kPadding = 0.12f;
const Vector2 kPicture = 1.6f * kTileSize;
/// The middle of the left column, which holds the picture, the buttons and the download's status.
const float kLeft = kPadding + (kPicture.x - kPanel.x) / 2;
// With a picture of 1.6 by 0.843, kLeft is 0.12 - 1.05 = -0.93 and the height 0.388 - 0.12 =
// 0.268, which puts the picture 0.12 from the panel's left and top edges.
const Box kPictureBox{{kLeft, (kPanel.y - kPicture.y) / 2 - kPadding}, kPicture};
// Two of them and the gap are just as wide as the picture: 2 * 0.775 + 0.05 = 1.6.
const Vector2 kButton{(kPicture.x - Theme::kGap) / 2, 0.19f};

void AddTexts(Page& page, SceneObject& panel) {
  // Padding is taken three times across, for both edges and the space between the columns: 3.7 -
  // 1.6 - 0.36 = 1.74.
  const Vector2 size{kPanel.x - kPicture.x - 3 * kPadding, kPanel.y - 2 * kPadding};
  SceneObject& column = AddBox(panel, "texts", {{(kPanel.x - size.x) / 2 - kPadding, 0}, size});
  auto& layout = column.Add<RowLayout>();
  layout.direction = RowLayout::Direction::TopToBottom;
  layout.alignment = {0, 1};
  layout.spacing = 0.04f;

  const auto paragraph = [&](std::string name, int maxLines, LabelStyle style) -> Text& {
    style.overflow = TextOverflow::FitHeight;
    Text& text = AddLabel(column, std::move(name), {.size = {size.x, 0}}, style);
    text.maxLines = maxLines;
    return text;
  };
  page.title = paragraph("title", 2, {.size = 0.125f, .weight = FontWeight::Bold});
  page.title->lineHeight = 1.2f;
  page.author =
      paragraph("author", 1, {.weight = FontWeight::Medium, .color = Theme::kSecondaryText});
  page.description = paragraph("description", 8, {.size = 0.066f});
  page.warning = paragraph("warning", 2, {.size = Theme::kSmallSize, .color = Global::tolmColor});
}

Button& AddAction(SceneObject& row, std::string name, Color ink, Color hoverInk) {
  // An icon has to be named here, though the looks below bring their own: without one
  // AddTextButton makes no icon, and parts.icon would be null in the lines that follow.
  const ButtonParts parts = AddTextButton(row, std::move(name), {.size = kButton}, "play");
  auto& hover = AddHover(parts);
  hover.nonHoverTintColor = parts.label->color = parts.icon->color = ink;
  hover.hoverTintColor = hoverInk;
  auto& animator = parts.object.Add<ButtonAnimator>();
  animator.icon = parts.icon;
  animator.plate = parts.plate;
  return parts.button;
}

void AddActions(Page& page, SceneObject& panel) {
  SceneObject& row =
      AddRow(panel, "actions", {{kLeft, -0.33f}, {kPicture.x, kButton.y}}, Theme::kGap);
  // White plates call for dark ink, so the accent is taken a quarter of the way to black.
  const Color accentOnWhite = Lerp(Global::tolmColor, kBlack, 0.25f);
  page.primaryButton = AddAction(row, "primary", Theme::kBackground, accentOnWhite);
  page.secondaryButton = AddAction(row, "secondary", Theme::kText, Global::tolmColor);

  // Fills in a look, not a button: the page has two buttons and seven looks for them. The text is
  // kept as a key, not as words in a language.
  const auto define = [&](ButtonInfo& look, const char* key, const char* icon, Color plate,
                          void (Page::*action)()) {
    look.text = key;
    look.animatorController = {Texture::Icon(icon), plate};
    look.clickEvent.Bind(&page, action);
  };
  define(page.streamButtonHolder, "STREAM", "play", kWhite, &Page::ClickedStreamButton);
  define(page.playButtonHolder, "PLAY", "play", kWhite, &Page::ClickedPlayDownloadedButton);
  define(page.updateButtonHolder, "UPDATE", "update", kWhite, &Page::ClickedDownloadButton);
  define(page.downloadButtonHolder, "DOWNLOAD", "download", Theme::kRaised,
         &Page::ClickedDownloadButton);
  define(page.deleteButtonHolder, "DELETE", "delete", Theme::kRaised,
         &Page::ClickedDeleteDownloadButton);
  for (ButtonInfo* cancel : {&page.cancelButtonHolder, &page.cancelStreamButtonHolder}) {
    define(*cancel, "CANCEL", "close", Theme::kRaised, &Page::ClickedCancelDownloadButton);
  }
}

void AddDownloadStatus(Page& page, SceneObject& panel) {
  Image& track = AddShape(panel, "progress", {kPictureBox.center, Vector2(0.42f)}, {0, 0, 0, 0.7f},
                          {Theme::kRound});
  // A canvas of its own puts it over the flying picture.
  track.Owner().Add<Canvas>();
  AddIcon(track.Owner(), "download", {}, 0.15f);
  // The faint full ring lies under the one that fills, so the part still to come can be seen.
  AddRing(track.Owner(), "track", {}, 0.34f).color = Theme::kHairline;
  page.circleFill = AddRing(track.Owner(), "ring", {}, 0.34f);

  // The buttons end at -0.425; the queue line takes -0.49 to -0.59 and the network row -0.6 to
  // -0.7, still above the panel's lower edge at -0.81.
  const Vector2 line{kPicture.x, 0.1f};
  page.queuedDownloadText = AddLabel(panel, "queue", {{kLeft, -0.54f}, line});

  SceneObject& row = AddRow(panel, "network", {{kLeft, -0.65f}, line}, 0.025f);
  auto& network = row.Add<NetworkLayout>();
  network.wifiIcon = AddIcon(row, "wifi", {}, 0.08f, Theme::kSecondaryText).Owner();
  network.cellularDataIcon = AddIcon(row, "cellular", {}, 0.08f, Theme::kSecondaryText).Owner();
  network.divider =
      AddShape(row, "divider", {.size = {Theme::kLineWidth, 0.07f}}, Theme::kHairline).Owner();
  network.networkText = AddLabel(row, "text", {.size = {0, line.y}},
                                 {.size = Theme::kSmallSize,
                                  .color = Theme::kSecondaryText,
                                  .overflow = TextOverflow::FitWidth});
  row.SetActive(false);
  page.networkQueuedLayout = network;
}

}  // namespace

void AddFilmPage(Scene& scene, SphericalThumbnailPreviewManager& preview) {
  SceneObject& root = scene.Add("Film page");
  Canvas& canvas = MakeMenuCanvas(root, kForward * Theme::kCanvasDistance);
  canvas.renderQueue = RenderQueue::kInterface + 10;
  canvas.SetEnabled(false);
  auto& page = root.Add<Page>();
  page.panelOffset = Theme::kCanvasDistance - 2;
  page.allowRecenter = true;
  page.preview360Manager = preview;

  SceneObject& panel = AddBox(root, "content", {.size = kPanel});
  page.detailViewParent = panel.Add<CanvasGroup>();
  MakePanel(panel);
  // Marks the picture's place in the layout; it has the same box as the flying picture made last.
  SceneObject& picturePlace = AddBox(panel, "picture place", kPictureBox);
  picturePlace.Add<RawImage>();
  page.splash = picturePlace;
  AddTexts(page, panel);
  AddActions(page, panel);
  AddDownloadStatus(page, panel);

  // Stands outside the panel, flush with its left edge at -1.85 and 0.06 above its top, but is its
  // child and so fades along with it.
  const ButtonParts back =
      AddIconButton(panel, "back", {0.1f - kPanel.x / 2, kPanel.y / 2 + 0.16f}, 0.2f, "back");
  AddHover(back);
  back.button.onClick.Bind(&page, &Page::ClickedBackButton);

  // Outside the content, since it flies while that fades.
  auto& picture = AddBox(root, "picture", kPictureBox).Add<RawImage>();
  picture.material = MakeTileMaterial();
  picture.fit = Fit::Cover;
  picture.shape = {kTileRadius};
  picture.raycastTarget = false;
  page.detailImageForLerping = picture;
}

}  // namespace tolm
