/*
 * Decides which films the grid shows and keeps its slots in step with them. LoadCategory fades the
 * old tiles out, has PopulateGrid assign the new films to slots, and fades them in; OnNewContent
 * appends to the list and RemoveGridItemAfterTransition takes one film out. Throughout, the film
 * at an index of idsToShow belongs to the slot at the same index of idTileLookup, which may be
 * longer by its inactive slots. The routines wait on flags that OnFrame clears, so the grid must
 * be receiving frames.
 */
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/search/SearchContentScript.h"
#include "home/search/VRKeyboard.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

using DownloadState = DownloaderGlobals::DownloadState;

/// With `chokeInit`.
constexpr std::size_t kSlotsMadePerFrame = 10;

KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }

// With 3 and 7 on display, 7 stays 7 and 5 becomes 3. Without categories, or with none on display,
// the id comes back unchanged.
int DisplayedOrFirst(int categoryId) {
  const CategoriesPtr list = Loader().GetCategories();
  if (!list || list->display.empty()) return categoryId;
  return std::ranges::count(list->display, categoryId) > 0 ? categoryId : list->display.front();
}

}  // namespace

int CanvasBasedGrid::ValidateCurrCategory(int categoryId, int showDetailOnReturn) {
  categoryId = DisplayedOrFirst(categoryId);
  const CategoriesPtr list = Loader().GetCategories();
  if (showDetailOnReturn == kNoFilm || !list) return categoryId;
  // The order is the preference: the wanted category wins if it lists the film, then ALL, then
  // DOWNLOADS. If none of them lists it, the wanted category stays.
  for (const int candidate : {categoryId, Categories::ALL, Categories::DOWNLOADS}) {
    if (list->CheckIfTableContains(showDetailOnReturn, candidate)) return candidate;
  }
  return categoryId;
}

Routine CanvasBasedGrid::LoadCategory(int categoryId, bool animate, bool chokeInit) {
  // Checked again here because callers may pass any id, and ValidateCurrCategory can return one
  // that is not on display.
  currCategoryId = DisplayedOrFirst(categoryId);
  OnCategoryClicked.Raise(currCategoryId);
  OnCategoryLoadingStart.Raise();
  // OnFrame clears this flag when StepFadeOut is done, so the slots are not refilled while the old
  // tiles are still visible.
  animateTilesOut = true;
  while (animateTilesOut) co_await NextFrame();
  co_await RefreshCategory(animate, chokeInit);
  OnCategoryLoadingEnd.Raise();
}

Routine CanvasBasedGrid::RefreshCategory(bool animate, bool chokeInit) {
  // A search that opened during the fade has put its own films into the grid.
  if (!SearchContentScript::isSearching) {
    Routine populate = PopulateGrid(Loader().GetCategoryData(currCategoryId), animate, chokeInit);
    co_await populate;
  }
  co_await NextFrame();
  // Runs even when the search kept its own films, because the fade-out has left the tiles hidden
  // and the pointer off.
  animateTilesIn = true;
  while (animateTilesIn) co_await NextFrame();
}

Routine CanvasBasedGrid::PopulateGrid(std::optional<std::vector<int>> list, bool, bool chokeInit) {
  // Both belong to the list that is being replaced.
  IDToRemove = kNoFilm;
  if (isScrollerTweening) scrollingTween.Cancel();

  if (list) ShowNoticesFor(*list);
  idsToShow = list ? std::move(*list) : Loader().availableIds;
  // Ids without content are dropped before any slot is assigned, so they leave no gaps.
  std::erase_if(idsToShow, [](int id) { return !Loader().getContentForId(id); });

  // Pacing spreads the making of slot objects over frames. Slots that are already there are set
  // up at once: waiting for them as well kept a long category away for a frame per ten films,
  // half a minute for 20,000, after every search.
  std::size_t made = 0;
  for (std::size_t i = 0; i < idsToShow.size(); ++i) {
    // The wait comes before the 1st, 11th, 21st new slot and so on. With 30 slots present and 55
    // films, 25 slots are new, and the loop waits before indexes 30, 40 and 50.
    if (chokeInit && i >= idTileLookup.size() && made++ % kSlotsMadePerFrame == 0) {
      co_await NextFrame();
    }
    // Another population may have shortened the list during the wait.
    if (i < idsToShow.size()) SetUpSlot(i);
  }
  co_await EndOfFrame();

  // Surplus slots are kept for a longer list: 8 films on 20 slots switch off slots 8 to 19.
  for (std::size_t i = idsToShow.size(); i < idTileLookup.size(); ++i) {
    idTileLookup[i]->Owner().SetActive(false);
  }
  // The slots stay transparent until a fade-in raises their alpha.
  TileAlpha(0);
  co_await ScrollToBeginning();
  while (isScrollerTweening) co_await NextFrame();
  CheckIdsDownloadState();
  co_await EndOfFrame();
}

void CanvasBasedGrid::LaunchPopulateGrid(std::optional<std::vector<int>> list, bool animate,
                                         bool chokeInit) {
  Start(PopulateGrid(std::move(list), animate, chokeInit));
}

void CanvasBasedGrid::ShowNoticesFor(const std::vector<int>& list) const {
  // The background catches the pointer only while there are no films.
  if (raycastableBackground) raycastableBackground->SetEnabled(list.empty());
  if (!noContentFoundObject) return;
  const bool noDownloadsShown = noDownloadsObject && noDownloadsObject->ActiveSelf();
  // An empty list that fails these hides the notice too: a search erased back to no text must
  // not go on saying that nothing was found.
  noContentFoundObject->SetActive(list.empty() && !noDownloadsShown &&
                                  !SearchContentScript::searchedText.empty());
}

// Needs an `index` within idsToShow. It makes the slots up to that index if they are lacking, and
// otherwise reuses what is there, including slots that an earlier, shorter list switched off.
void CanvasBasedGrid::SetUpSlot(std::size_t index) {
  while (idTileLookup.size() <= index) {
    SceneObject& object = SceneObject::Instantiate(tile, &Owner());
    object.name = fmt::format("tile: {}", idTileLookup.size());
    idTileLookup.emplace_back(object.Require<CanvasTileModelController>());
  }
  CanvasTileModelController& slot = *idTileLookup[index];
  if (slot.Owner().Parent() != &Owner()) slot.Owner().SetParent(&Owner(), Keep::LocalPlacement);
  slot.Owner().SetActive(true);
  slot.SetupTile(idsToShow[index], *this, static_cast<int>(index));
  slot.SetAlpha(0);
}

void CanvasBasedGrid::CheckIdsDownloadState() {
  if (gridState != GridState::Grid) return;
  const bool isDownloadsView = currCategoryId == Categories::DOWNLOADS;
  bool anyShown = false;
  // While a population is still making slots, there can be more films than slots, hence the
  // smaller of the two sizes.
  for (std::size_t i = 0; i < std::min(idsToShow.size(), idTileLookup.size()); ++i) {
    const DownloadState state = Downloader::GetDownloadState(idsToShow[i]);
    const bool isArriving =
        state == DownloadState::Downloading || state == DownloadState::SetToDownload;
    const bool isThere =
        state == DownloadState::Downloaded || state == DownloadState::DownloadedWithUpdate;
    // A slot far from the window holds no tile and is passed over; when it borrows one, it hands
    // over the cached download state itself.
    if (showDownloadingIcons && isArriving && idTileLookup[i]->ct) {
      idTileLookup[i]->ct->SetDownloadingIconVisible(true);
    }
    // Outside the downloads view, or during a search, any film counts as shown. In the downloads
    // view it must be on its way or already stored, or it is marked for removal.
    if (SearchContentScript::isSearching || !isDownloadsView || isArriving || isThere) {
      anyShown = true;
    } else {
      RemoveGridItem(idsToShow[i]);
    }
  }

  const bool isTyping = VRKeyboard::Instance && VRKeyboard::Instance->isOpen;
  // An empty list leaves `anyShown` false and so qualifies too. The two notices exclude each
  // other: this one hides the other, and ShowNoticesFor does not show the other while this one is
  // up.
  if (noDownloadsObject && noContentFoundObject && isDownloadsView && !anyShown &&
      !noDownloadsObject->ActiveSelf() && !isTyping) {
    noDownloadsObject->SetActive(true);
    noContentFoundObject->SetActive(false);
  }
}

// Only marks the film; the slot goes when CompletedTweeningGrid next runs. There is room for one
// id, so a later call replaces an earlier one, and PopulateGrid discards it.
void CanvasBasedGrid::RemoveGridItem(int contentId) {
  MoveToGrid();
  IDToRemove = contentId;
}

void CanvasBasedGrid::RemoveGridItemAfterTransition() {
  // Cleared first, because CheckIdsDownloadState at the end may mark another film, and clearing
  // later would lose that mark.
  const int id = std::exchange(IDToRemove, kNoFilm);
  const auto index = std::ranges::find(idsToShow, id) - idsToShow.begin();
  if (index == std::ssize(idsToShow) || index >= std::ssize(idTileLookup)) {
    Log::Info(
        fmt::format("RemoveGridItemAfterTransition : IDToRemove is not in dictionary! : {}", id));
    return;
  }
  // Raised while the slot still exists, so the index refers to the list as the tiles know it.
  OnGridItemRemoved.Raise(static_cast<int>(index));

  CanvasTileModelController& slot = *idTileLookup[index];
  if (slot.ct) {
    // The tile leaves the selection lists before it is destroyed along with its slot, so they do
    // not keep an entry for it.
    RemoveSelectableFromAllTilesList(*slot.ct);
    RemoveSelectableFromList(*slot.ct);
  }
  slot.Owner().DestroyNow();
  idTileLookup.erase(idTileLookup.begin() + index);
  idsToShow.erase(idsToShow.begin() + index);
  CheckIdsDownloadState();
}

// Adds what is missing at the end and moves nothing: with 4 and 9 shown and a category of 9, 4 and
// 15, the grid becomes 4, 9, 15. Films that left the category stay until the next population.
void CanvasBasedGrid::OnNewContent() {
  if (SearchContentScript::isSearching) return;
  const std::unordered_set<int> shown(idsToShow.begin(), idsToShow.end());
  for (const int id : Loader().GetCategoryData(currCategoryId)) {
    if (shown.contains(id)) continue;
    idsToShow.push_back(id);
    SetUpSlot(idsToShow.size() - 1);
    HideNotices();
  }
  CheckIdsDownloadState();

  if (gridState == GridState::Grid) {
    OnGridScrolled.Raise();
  } else {
    // The new tiles must hide behind the panel like the others.
    OnChangingGridState.Raise(GridState::isTweeningToPanel, 0);
    OnChangedGridState.Raise(gridState);
  }
}

std::vector<CanvasTileModelController*> CanvasBasedGrid::ActiveSlots() const {
  std::vector<CanvasTileModelController*> slots;
  for (const auto& slot : idTileLookup) {
    if (slot->Owner().ActiveSelf()) slots.push_back(slot.Get());
  }
  return slots;
}

}  // namespace tolm
