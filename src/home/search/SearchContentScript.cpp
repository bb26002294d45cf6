/*
 * Ranks the catalogue's films against the searched text and refills the grid with the matches,
 * best first. `Open` copies the catalogue and listens to the keyboard. `FilterContent` ranks the
 * films anew for a changed text and restarts the coroutine that fills the grid out of sight.
 * `Close` stops that coroutine, puts the grid back and reloads the current category.
 */
#include "home/search/SearchContentScript.h"

#include <algorithm>
#include <map>
#include <utility>

#include "analytics/core/CreskAPI.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/search/VRKeyboard.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

/// The grid is moved this far down while its slots are refilled.
constexpr float kOutOfSight = 100;

Transform& GridRoot() { return CanvasBasedGrid::Instance->rootGridCanvas->GetTransform(); }

void SetGridHeight(float height) {
  const Vector3 position = GridRoot().Position();
  GridRoot().SetPosition({position.x, height, position.z});
}

}  // namespace

void SearchContentScript::OnCreate() {
  if (!instance) instance = this;
}

void SearchContentScript::SearchButtonClicked() {
  CreskAPI::analytics().AppEvent("searchButtonClicked");
  Open();
}

void SearchContentScript::Open() {
  const ContentMap& catalogue = KavrinContentLoader::Instance->MContent;
  allVideoCount.assign(catalogue.begin(), catalogue.end());
  VRKeyboard::OnKeyboardClose.Subscribe(this, &SearchContentScript::Close);
  isSearching = true;
  VRKeyboard& keyboard = *VRKeyboard::Instance;
  keyboard.Open("");
  VRKeyboard::OnInputUpdated.Subscribe(this, &SearchContentScript::OnKeyboardText);
  keyboard.displayText->SetText(searchedText);
  // Forced, because the text equals `searchedText` and would otherwise be skipped.
  FilterContent(searchedText, true);
}

void SearchContentScript::Close() {
  searchedText.clear();
  repopulation.Stop();
  // A stopped coroutine does not get to its own call of this, so the grid would stay lowered.
  BringGridBack();
  // A second `Close` finds the flag cleared and does not load the category again.
  if (std::exchange(isSearching, false)) {
    Start(CanvasBasedGrid::Instance->LoadCategory(CanvasBasedGrid::currCategoryId, true, true));
  }
  VRKeyboard::OnInputUpdated.Unsubscribe(this);
  VRKeyboard::OnKeyboardClose.Unsubscribe(this);
}

void SearchContentScript::FilterContent(const std::string& text, bool force) {
  if (!force && text == searchedText) return;
  searchedText = text;
  RefreshSearch();
}

void SearchContentScript::RefreshSearch() {
  FilterContentBasedOnSearch();
  repopulation.Stop();
  repopulation = Start(PopulateGridWithSearch());
}

SearchContentScript::MatchEnum SearchContentScript::Matches(const DisplayContent& content,
                                                            const std::string& query) {
  const std::string wanted = ToLower(query);
  const auto holds = [&](const std::string& text) {
    return ToLower(text).find(wanted) != std::string::npos;
  };

  // A title match outranks the author and the keywords: "mar" gives TITLE_STARTS for "Mars" and
  // TITLE for "On Mars".
  const std::size_t inTitle = ToLower(content.Title).find(wanted);
  if (inTitle != std::string::npos)
    return inTitle == 0 ? MatchEnum::TITLE_STARTS : MatchEnum::TITLE;
  if (holds(content.Author)) return MatchEnum::AUTHOR;
  return std::ranges::any_of(content.keywords, holds) ? MatchEnum::KEYWORD : MatchEnum::NONE;
}

void SearchContentScript::FilterContentBasedOnSearch() {
  filteredIdsToShow.clear();
  // An empty text is found at the start of every title, so without this line the whole catalogue
  // would match.
  if (searchedText.empty()) return;
  // The map sorts by `MatchEnum`, so the values of that enum set the order of the results. Within
  // a rank the films keep their order in `allVideoCount`.
  std::map<MatchEnum, std::vector<int>> byRank;
  for (const DisplayContentPtr& film : allVideoCount)
    byRank[Matches(*film, searchedText)].push_back(film->id);
  byRank.erase(MatchEnum::NONE);

  for (const auto& [rank, group] : byRank)
    filteredIdsToShow.insert(filteredIdsToShow.end(), group.begin(), group.end());
}

Routine SearchContentScript::PopulateGridWithSearch() {
  // A search that interrupts another may find the grid already lowered. Reading the height again
  // would then take the lowered place for the proper one and sink the grid by a further 100.
  if (!gridHeight) gridHeight = GridRoot().Position().y;
  SetGridHeight(*gridHeight - kOutOfSight);
  Routine populate = CanvasBasedGrid::Instance->PopulateGrid(filteredIdsToShow, false, false);
  co_await populate;
  co_await NextFrame();
  BringGridBack();
}

void SearchContentScript::BringGridBack() {
  // Emptying `gridHeight` makes a repeated call do nothing and has the next search read the height
  // afresh.
  if (const auto height = std::exchange(gridHeight, std::nullopt)) SetGridHeight(*height);
}

}  // namespace tolm
