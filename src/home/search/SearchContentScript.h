#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/records/DisplayContent.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Fills the grid with the films that match what is typed on the keyboard, best matches first.
class SearchContentScript : public Component {
 public:
  enum class MatchEnum { NONE, TITLE_STARTS, TITLE, AUTHOR, KEYWORD };

  static inline Ref<SearchContentScript> instance;
  /// These two outlast the scene, so that a search is still there after a film.
  static inline bool isSearching = false;
  static inline std::string searchedText;

  void SearchButtonClicked();
  void Open();
  void Close();
  void OnKeyboardText(const std::string& text) { FilterContent(text, false); }
  void FilterContent(const std::string& text, bool force);
  void RefreshSearch();

  static MatchEnum Matches(const DisplayContent& content, const std::string& query);

 private:
  void OnCreate() override;

  void FilterContentBasedOnSearch();
  Routine PopulateGridWithSearch();
  void BringGridBack();

  /// The catalogue as it was when the search opened.
  std::vector<DisplayContentPtr> allVideoCount;
  std::vector<int> filteredIdsToShow;  ///< The last result, best first.
  RoutineHandle repopulation;
  std::optional<float> gridHeight;  ///< Where the grid belongs, while it is out of sight.
};

}  // namespace tolm
