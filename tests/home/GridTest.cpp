#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeTest.h"
#include "home/detail/CanvasBasedDetail.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/grid/SimpleObjectPoolManager.h"
#include "home/search/SearchContentScript.h"
#include "home/settings/SettingsPanelOpenButton.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/input/TolmInput.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using enum GridState;

class GridTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    CanvasBasedGrid::OnChangedGridState.Subscribe(this, [this](GridState s) { told.push_back(s); });
  }

  static CanvasBasedGrid& Tiles() { return *CanvasBasedGrid::Instance; }
  static CanvasBasedDetail& Page() { return *CanvasBasedDetail::instance(); }

  /// Loads the category as its button does, and waits until its tiles have faded in.
  void Show(int category) {
    HomeSceneController::instance->RequestOpenCategory(category);
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !Tiles().animateTilesOut && !Tiles().animateTilesIn; }));
    RunSeconds(0.5);
  }

  std::vector<GridState> told;
};

TEST_F(GridTest, ThePanelAndTheTilesChangePlacesOnlyAtRestAndOneWayAtATime) {
  Tiles().MoveToPanelOrGridState(CanvasBasedGrid::kNoFilm);
  EXPECT_TRUE(told.empty());

  HomeSceneController::instance->OnTileClicked(1);
  EXPECT_EQ(CanvasBasedGrid::gridState, isTweeningToPanel);
  HomeSceneController::instance->RequestCurrentPanelClosed();
  Tiles().MoveToPanelOrGridState(2);
  RunSeconds(1);
  EXPECT_EQ(CanvasBasedGrid::gridState, Panel);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);

  // Another film's id closes the page rather than opening that film's.
  Tiles().MoveToPanelOrGridState(2);
  RunSeconds(1);
  EXPECT_THAT(told, ElementsAre(isTweeningToPanel, Panel, isTweeningToGrid, Grid));
  EXPECT_EQ(CanvasBasedGrid::lastSelectedVideoData, 1);
  EXPECT_FALSE(Tiles().ActivePanel);
  EXPECT_EQ(CurrentState(), State::HOME);
}

TEST_F(GridTest, APageThatTheGridRefusedUnderADialogCanOpenLater) {
  TolmInput::SetErrorMode(true);
  HomeSceneController::instance->OnTileClicked(1);
  EXPECT_FALSE(Tiles().ActivePanel);
  TolmInput::SetErrorMode(false);

  HomeSceneController::instance->OnTileClicked(1);
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
}

// The toolbar is hidden while a panel is up, so only a broken protocol gets here; it must be
// loud and must not close the page, as a request of the grid in Panel would.
TEST_F(GridTest, TheSettingsClaimingAnOpenPagesPlaceIsAnErrorThatLeavesThePageOpen) {
  const SettingsPanelOpenButton& gear = *Scenes::FindAll<SettingsPanelOpenButton>().at(0);
  OpenPage(1);
  EXPECT_THAT([&] { gear.OnClick(); },
              testing::ThrowsMessage<std::logic_error>(
                  "ActivePanel must be null, but has instance of (Film page)! Check your States!"));
  RunSeconds(1);
  EXPECT_EQ(Tiles().ActivePanel.Get(), &Page());
  EXPECT_EQ(CanvasBasedGrid::gridState, Panel);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
}

TEST_F(GridTest, TilesFadingInAsTheSettingsOpenStayBehindThePanel) {
  HomeSceneController::instance->RequestOpenCategory(1);
  RunFrames();
  Scenes::FindAll<SettingsPanelOpenButton>().at(0)->OnClick();
  ASSERT_TRUE(RunUntil([] { return !Tiles().animateTilesOut && !Tiles().animateTilesIn; }));
  RunSeconds(0.5);
  ASSERT_EQ(CanvasBasedGrid::gridState, Panel);
  EXPECT_FALSE(Tiles().rootGridCanvas->Enabled());
}

TEST_F(GridTest, ARecentredPageStandsBeforeTheViewerAgainWithoutFadingOrANewState) {
  OpenPage(1);
  Input::Next().head = Euler(0, 70, 0);
  RunFrames(2);
  recentering.listener();
  RunFrames(2);

  EXPECT_EQ(CanvasBasedGrid::gridState, Panel);
  EXPECT_EQ(Page().detailViewParent->alpha, 1);
  EXPECT_TRUE(Page().detailViewParent->blocksRaycasts);
  const Transform& eyes = Camera::Main()->GetTransform();
  const Vector3 toPage = Normalized(Page().GetTransform().Position() - eyes.Position());
  EXPECT_GT(glm::dot(toPage, Normalized(eyes.Forward())), 0.9f);

  Press(ControllerButton::App);
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::HOME);
}

TEST_F(GridTest, ACatalogueUpdateAppendsItsNewFilmsButLeavesASearchAlone) {
  FakeContent& content = catalogue.content;
  int updates = 0;
  KavrinContentLoader::ContentUpdate.Subscribe(this, [&] { ++updates; });
  // The catalogue is read on a worker.
  const auto deliver = [&](const FakeFilm& film) {
    content.films.push_back(film);
    content.Deliver();
    const int expected = updates + 1;
    ASSERT_TRUE(RunUntil([&] { return updates == expected; }));
    RunSeconds(0.5);
  };
  deliver({.id = 4, .title = "Film 4"});
  EXPECT_THAT(Tiles().idsToShow, ElementsAre(1, 2, 3, 4));

  SearchContentScript::instance->SearchButtonClicked();
  RunSeconds(0.5);
  ClickText("1");
  RunSeconds(0.5);
  deliver({.id = 5, .title = "Film 15"});
  EXPECT_THAT(Tiles().idsToShow, ElementsAre(1));
}

TEST_F(GridTest, ARemovalPendingWhenTheListIsReplacedTakesNoFilmFromTheNewList) {
  // As the downloads view does for a cancelled film, due at the end of the next move.
  Tiles().RemoveGridItem(2);
  Tiles().LaunchPopulateGrid(std::vector{1, 2, 3}, true, false);
  RunSeconds(0.5);

  OpenPage(1);
  ClosePage();
  EXPECT_THAT(Tiles().idsToShow, ElementsAre(1, 2, 3));
}

TEST_F(GridTest, TheEmptyDownloadsNoticeGoesWhenAnotherCategoryIsShown) {
  Show(Categories::DOWNLOADS);
  ASSERT_TRUE(Tiles().idsToShow.empty());
  ASSERT_TRUE(Tiles().noDownloadsObject->ActiveSelf());

  Show(1);
  EXPECT_THAT(Tiles().idsToShow, ElementsAre(1, 2, 3));
  EXPECT_FALSE(Tiles().noDownloadsObject->ActiveSelf());
}

TEST_F(GridTest, AFilmThatACatalogueUpdateBringsIntoTheEmptyDownloadsViewEndsItsNotice) {
  Show(Categories::DOWNLOADS);
  ASSERT_TRUE(Tiles().noDownloadsObject->ActiveSelf());
  catalogue.downloads.Add(2);
  catalogue.downloads.Complete(2);

  int updates = 0;
  KavrinContentLoader::ContentUpdate.Subscribe(this, [&] { ++updates; });
  catalogue.content.Deliver();
  ASSERT_TRUE(RunUntil([&] { return updates == 1; }));
  RunSeconds(0.5);
  EXPECT_THAT(Tiles().idsToShow, ElementsAre(2));
  EXPECT_FALSE(Tiles().noDownloadsObject->ActiveSelf());
}

TEST_F(GridTest, ATileThatMovesFromAnEdgesRangeIntoTheWindowKeepsItsLastEdgeFade) {
  CanvasTileModelController& slot = *Tiles().idTileLookup.at(0);
  CanvasTile& tile = *slot.ct;
  const Material& picture = *tile.Owner().Require<RawImage>().material;
  const auto moveTo = [&](float left) {
    slot.correctlyAnchoredProxyPosition = Tiles().LeftEdge() + left;
    tile.allowTileUpdate = true;
    tile.LayOut();
  };
  moveTo(-0.8f * slot.tileWidth);
  const float edgeAlpha = picture.GetColor("_Color").a;
  ASSERT_GT(edgeAlpha, 0);
  ASSERT_LT(edgeAlpha, 0.5f);

  moveTo(0.01f);
  EXPECT_FLOAT_EQ(picture.GetColor("_Color").a, edgeAlpha);
  EXPECT_FLOAT_EQ(picture.GetFloat("_Gradient"), 0);
  moveTo(-0.1f * slot.tileWidth);
  EXPECT_GT(picture.GetColor("_Color").a, edgeAlpha);
}

TEST_F(GridTest, ATileInTheWindowHasItsCaptionShownFromTheStart) {
  const CanvasTile& tile = *Tiles().idTileLookup.at(0)->ct;
  const Material& caption = *tile.Owner().FindChild("caption")->Require<Text>().material;
  EXPECT_FLOAT_EQ(caption.GetFloat("_Visible"), 1);
  EXPECT_GT(caption.GetColor("_FaceColor").a, 0.99f);
}

TEST_F(GridTest, ATileSetUpForAFilmThatHasGoneOpensNoOtherFilm) {
  CanvasTileModelController& slot = *Tiles().idTileLookup.at(0);
  const RawImage& picture = slot.ct->Owner().Require<RawImage>();
  const TexturePtr first = picture.texture;
  slot.SetupTile(99, Tiles(), 0);
  EXPECT_NE(picture.texture, first);
  slot.ct->OnTileButtonClicked();
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::HOME);
}

TEST_F(GridTest, AWholeTileFadeReachesItsCaptionAsTheRawValue) {
  CanvasTile& tile = *Tiles().idTileLookup.at(0)->ct;
  const Material& picture = *tile.Owner().Require<RawImage>().material;
  const Material& caption = *tile.Owner().FindChild("caption")->Require<Text>().material;
  struct Case {
    float fade, alpha, visible;
  };
  for (const Case& test : {Case{0.25f, 0, 0.5f}, Case{0.75f, 0.5f, 1}}) {
    tile.SetAlpha(test.fade);
    EXPECT_FLOAT_EQ(picture.GetColor("_Color").a, test.alpha);
    EXPECT_FLOAT_EQ(picture.GetFloat("_Visible"), test.visible);
    EXPECT_FLOAT_EQ(picture.GetFloat("_Gradient"), 0.5f);
    EXPECT_FLOAT_EQ(caption.GetFloat("_Visible"), test.fade);
    EXPECT_FLOAT_EQ(caption.GetFloat("_Gradient"), -1);
  }
  tile.SetBrightness(0.4f);
  EXPECT_FLOAT_EQ(caption.GetFloat("_Brightness"), 0.4f);
}

// The side menu hides the grid while it is open, which ends whatever scroll was under way.
TEST_F(GridTest, AScrollCutShortByHidingTheGridLeavesItFreeToScrollAndOpen) {
  CanvasTileModelController& slot = *Tiles().idTileLookup.at(0);
  Tiles().ScrollToItem(*slot.rectTrans);
  RunFrames(3);
  ASSERT_TRUE(Tiles().isScrollerTweening);
  Tiles().Owner().SetActive(false);
  RunSeconds(1);
  Tiles().Owner().SetActive(true);
  RunFrames(2);

  EXPECT_FALSE(Tiles().isScrollerTweening);
  slot.ct->OnTileButtonClicked();
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::CONTENT_DETAIL);
}

// The grid deactivates the slots it has no film for at the end of a frame, which may be a new
// slot's first; reused later, that slot must still measure itself and take a tile.
TEST_F(GridTest, ASlotDeactivatedInItsFirstFrameTakesATileWhenItIsReused) {
  SceneObject& object = SceneObject::Instantiate(Tiles().tile, &Tiles().Owner());
  CanvasTileModelController& slot = object.Require<CanvasTileModelController>();
  slot.SetupTile(2, Tiles(), 3);
  RunFrames();
  object.SetActive(false);
  RunFrames(3);

  object.SetActive(true);
  slot.SetupTile(3, Tiles(), 3);
  RunFrames(3);
  ASSERT_TRUE(slot.ct);
  EXPECT_EQ(slot.ct->ContentId(), 3);
}

// Only the first pool of a name is used; a second one that goes must not take the first's entry
// with it, or every slot made after that would find no pool and never show its film.
TEST_F(GridTest, ASecondPoolOfTheSameNameLeavesTheFirstInUseWhenItGoes) {
  SceneObject& second = Build([](SceneObject& object) {
    object.Add<SimpleObjectPoolManager>().poolName = CanvasTileModelController::kPoolName;
  });
  RunFrames();
  second.Destroy();
  RunFrames();

  int updates = 0;
  KavrinContentLoader::ContentUpdate.Subscribe(this, [&] { ++updates; });
  catalogue.content.films.push_back({.id = 4, .title = "Film 4"});
  catalogue.content.Deliver();
  ASSERT_TRUE(RunUntil([&] { return updates == 1; }));
  RunSeconds(0.5);
  ASSERT_THAT(Tiles().idsToShow, ElementsAre(1, 2, 3, 4));
  const CanvasTileModelController& slot = *Tiles().idTileLookup.at(3);
  ASSERT_TRUE(slot.ct);
  EXPECT_EQ(slot.ct->ContentId(), 4);
}

// The first rule that holds for a slot's left edge decides its class, as the band's limits give
// them: a column of margin beyond each edge of the window.
TEST_F(GridTest, ASlotsLeftEdgeIsClassedByTheFirstRuleThatHolds) {
  using enum CellVisibilityState;
  const CanvasTileModelController& slot = *Tiles().idTileLookup.at(0);
  const float left = Tiles().LeftEdge();
  const float right = Tiles().RightEdge();
  const float w = slot.tileWidth;
  const float s = Tiles().tileSpacingX;
  const std::pair<float, CellVisibilityState> cases[] = {
      {left - 2 * w - s - 0.01f, FullyInvisible},
      {left - 2 * w - s, FullyInvisibleButSelectable},
      {left - w - s / 2, FullyInvisibleButSelectable},
      {left - w - s / 2 + 0.01f, PartiallyVisible},
      {left, FullyVisible},
      {right - w - 0.01f, FullyVisible},
      {right - w, PartiallyVisible},
      {right + s / 2, FullyInvisibleButSelectable},
      {right + s + w - 0.01f, FullyInvisibleButSelectable},
      // Meets none of the rules before the last.
      {right + s + w, FullyVisible},
      {right + s + w + 0.01f, FullyInvisible},
  };
  for (const auto& [edge, visibility] : cases) {
    EXPECT_EQ(slot.Classify(edge), visibility) << edge - left;
  }
}

/// More films than the window holds, so that the grid scrolls.
class ScrollingGridTest : public AppTest {
 protected:
  void SetUp() override {
    catalogue.content.AddFilms(30);
    StartAtHome();
    ASSERT_TRUE(RunUntil([] { return CanvasBasedGrid::Instance->CompletedStartup; }));
  }
};

// A scroll's last step moves the grid after the slots have measured themselves. The tiles must
// still come to rest laid out for where their slots stand: one that has just come in from an edge
// would otherwise keep that edge's fade, dimmed inside the window.
TEST_F(ScrollingGridTest, TilesAtRestAfterAScrollAreLaidOutForWhereTheirSlotsStand) {
  CanvasBasedGrid& grid = *CanvasBasedGrid::Instance;
  grid.ScrollToItem(*grid.idTileLookup.at(20)->rectTrans);
  RunSeconds(2);
  for (const auto& slot : grid.idTileLookup) {
    if (!slot->ct) continue;
    CanvasTile& tile = *slot->ct;
    const Material& picture = *tile.Owner().Require<RawImage>().material;
    const Vector3 shownAt = tile.GetTransform().Position();
    const float shownAlpha = picture.GetColor("_Color").a;
    tile.allowTileUpdate = true;
    tile.LayOut();
    EXPECT_LT(glm::distance(tile.GetTransform().Position(), shownAt), 1e-5f) << slot->Owner().name;
    EXPECT_FLOAT_EQ(picture.GetColor("_Color").a, shownAlpha) << slot->Owner().name;
  }
}

}  // namespace
}  // namespace tolm
