/*
 * Builds the offer of what to watch next: a panel with a heading and a cancel button, and a row of
 * film tiles. Both hang from one object, so they can be recentred together. A tile click goes to
 * the panel's `AutoQueue`, while cancelling goes straight to the video scene's coordinator. The
 * returned controller links the panel with the timeline runner.
 */
#include "scenes/Widgets.h"
#include "scenes/grid/Grid.h"
#include "scenes/video/VideoParts.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

const GridShape kShape{.columns = 3, .rows = 1, .position = {0, -0.55f, 2.1f}};
const Vector2 kPanel{3.46f, 1.06f};
constexpr float kHeading = 0.32f;

AutoQueue& AddPanel(SceneObject& offer, VideoSceneController& coordinator) {
  SceneObject& panel = offer.AddChild("Panel");
  // Set 0.01 farther away than the grid, and one step ahead of `kInterface` in drawing order.
  MakeMenuCanvas(panel, kShape.position + Vector3(0, 0.12f, 0.01f), kPanel).renderQueue =
      RenderQueue::kInterface - 1;
  MakePanel(panel);
  // The caption starts at -1.58 and the cancel button ends at 1.58, each 0.15 inside the panel's
  // edges.
  AddCaption(panel, "UP_NEXT", {{-0.58f, kHeading}, {2, 0.2f}},
             {.size = 0.12f, .weight = FontWeight::Bold});

  const ButtonParts cancel = AddTextButton(panel, "cancel", {{1.23f, kHeading}, {0.7f, 0.19f}});
  cancel.label->SetText(LanguageManager::GetString("CANCEL"));
  cancel.label->fontSize = 0.08f;
  auto& outline = AddBox(cancel.object, "outline", {}).Add<RawImage>();
  outline.GetRectTransform().Stretch();
  outline.shape = {Theme::kRound, Theme::kLineWidth};
  AddHover(cancel);
  // On the press, so that the click which ends it does not open the pause panel.
  cancel.object.Add<PointerRelay>().onPress.Bind(&coordinator,
                                                 &VideoSceneController::NextVideoCanceled);

  auto& queue = panel.Add<AutoQueue>();
  queue.transformToRecenter = offer;
  queue.cancelImg = outline;
  return queue;
}

}  // namespace

AutoQueueController& AddNextFilmOffer(Scene& scene, VideoSceneController& coordinator) {
  SceneObject& offer = scene.Add("Next film");
  AutoQueue& panel = AddPanel(offer, coordinator);

  // Beside the panel, since the grid must start up while that is hidden.
  CanvasBasedGrid& grid = MakeGrid(scene, offer.AddChild("Grid"), kShape);
  grid.preloadAllTiles = grid.autoUpdateList = grid.showDownloadingIcons = false;
  grid.onTileClick.Bind(&panel, &AutoQueue::OnTileClicked);

  auto& controller = scene.Add("AutoQueueController").Add<AutoQueueController>();
  controller.autoQueueUI = panel;
  // Taken from the grid's shape, so the count stays equal to the tiles in the row.
  controller.videoDisplayCount = kShape.columns;
  // `AddBridge` later hands this same runner to the bridge.
  controller.director = scene.Add("Timeline").Add<SimpleTimelineRunner>();
  return controller;
}

}  // namespace tolm
