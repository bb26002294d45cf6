#include <optional>

#include "home/grid/GridScrollMovedHandler.h"
#include "platform/engine/core/Time.h"
#include "platform/ui/layout/GridLayout.h"
#include "scenes/Widgets.h"
#include "scenes/grid/Grid.h"
#include "scenes/grid/Tile.h"
#include "scenes/home/HomeParts.h"

namespace tolm {
namespace {

const GridShape kShape{.columns = 4, .rows = 3, .position = {0, 0.14f, 2.53f}};
/// The cylinder's axis stands this far ahead of the viewer, which keeps the outer columns in sight.
constexpr float kAxisAhead = 0.45f;

/// Explains the two empty views for which the grid has no notice of its own.
class EmptyViewNotices : public Component {
 public:
  Ref<CanvasBasedGrid> grid;
  Ref<SceneObject> noFilms;
  Ref<SceneObject> noQuery;

 private:
  void OnLateFrame() override {
    const bool isUnexplained = grid->CompletedStartup && grid->idsToShow.empty() &&
                               !grid->animateTilesOut && !grid->noDownloadsObject->ActiveSelf() &&
                               !grid->noContentFoundObject->ActiveSelf();
    noFilms->SetActive(isUnexplained && !SearchContentScript::isSearching);
    noQuery->SetActive(isUnexplained && SearchContentScript::isSearching);
  }
};

/// Shows a spinner while a very long list takes its time to fill the grid.
class SlowLoadSign : public Component {
 public:
  Ref<SceneObject> spinner;

 private:
  void OnCreate() override {
    CanvasBasedGrid::OnCategoryLoadingStart.Subscribe(this, [this] { dueAt = Time::Now() + 0.8f; });
    CanvasBasedGrid::OnCategoryLoadingEnd.Subscribe(this, [this] { dueAt.reset(); });
  }
  void OnFrame() override {
    spinner->SetActive(dueAt && Time::Now() > *dueAt &&
                       !CanvasBasedGrid::Instance->rootGridCanvas->Enabled());
  }

  std::optional<float> dueAt;
};

SceneObject& AddNotice(SceneObject& root, const std::string& key, std::string_view icon) {
  SceneObject& notice = AddBox(root, key, {{0, 0.3f}, {}});
  notice.transform.SetLocalScale(Vector3(kShape.position.z / Theme::kCanvasDistance));
  AddIcon(notice, icon, {0, 0.22f}, 0.2f, Theme::kSecondaryText);
  AddCaption(notice, key + "_TITLE", {.size = {3, 0.16f}},
             {.size = Theme::kTitleSize, .weight = FontWeight::Bold, .align = TextAlign::Center});
  AddCaption(notice, key + "_MESSAGE", {{0, -0.14f}, {3, 0.1f}},
             {.color = Theme::kSecondaryText, .align = TextAlign::Center});
  notice.SetActive(false);
  return notice;
}

void MakeScroll(CanvasBasedGrid& grid) {
  // Scrolling centres a column in the viewport. With one more column than the window, on the
  // right, the viewport has a middle one, and the grid always comes to rest on whole columns.
  const float column = kTileSize.x + kTileGap;
  auto& view = *grid.Owner().GetInParents<GridScrollView>();
  RectTransform& frame = RectTransform::Of(view.Owner());
  frame.SetSize(frame.Size() + Vector2(column, 0));
  frame.SetAnchoredPosition({column / 2, 0});
  grid.Owner().Require<GridLayout>().endPadding = {column, 0};

  view.horizontal = true;
  view.viewport->SetPivot({0, 0.5f});
  view.content->SetAnchors({0, 0.5f}, {0, 0.5f});
  view.content->SetPivot({0, 0.5f});
  view.Owner().Add<GridScrollMovedHandler>();
}

}  // namespace

CanvasBasedGrid& AddFilmGrid(Scene& scene, HomeSceneController& home) {
  SceneObject& root = scene.Add("Grid");
  CanvasBasedGrid& grid = MakeGrid(scene, root, kShape);
  MakeScroll(grid);
  grid.disableCurve = false;
  grid.worldSpace = true;
  grid.rotateCenter = 135;
  grid.tileRadius = 2.15f;
  grid.zOffset = kShape.position.z - kAxisAhead;
  grid.onTileClick.Bind(&home, &HomeSceneController::OnTileClicked);

  grid.raycastableBackground =
      AddShape(root, "background", {.size = RectTransform::Of(root).Size()}, kClear);
  grid.raycastableBackground->raycastTarget = true;
  grid.raycastableBackground->SetEnabled(false);

  SceneObject& wait = scene.Add("Slow load");
  MakeMenuCanvas(wait, kShape.position);
  wait.Add<SlowLoadSign>().spinner = AddSpinner(wait, {}, 0.3f).Owner();

  grid.noDownloadsObject = AddNotice(root, "NO_DOWNLOADS", "download");
  grid.noContentFoundObject = AddNotice(root, "NO_RESULTS", "search");
  auto& notices = root.Add<EmptyViewNotices>();
  notices.grid = grid;
  notices.noFilms = AddNotice(root, "NO_FILMS", "film");
  notices.noQuery = AddNotice(root, "SEARCH", "search");
  return grid;
}

}  // namespace tolm
