#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/films/FilmLibrary.h"

namespace tolm {

/// A "catalogue.json" that has been checked.
struct CatalogueDocument {
  struct Group {
    int id = 0;
    std::string title;
    std::optional<std::string> localizedTitle;
    std::vector<int> films;
  };

  std::vector<FilmPtr> films;
  std::vector<Group> categories;
  std::vector<int> display;
  std::string configuration;  ///< As JSON; empty when there is none.

  /// Reads the document at `base`. A film or category that breaks the rules is left out with a
  /// warning; a text that is no catalogue at all throws.
  static CatalogueDocument Read(std::string_view text, const std::string& base);

  /// The category list for the app, given every film that it will be shown. There is always
  /// something to display, and the device's own films are among "all" and the downloads.
  std::string CategoriesJson(const std::vector<Editions>& shown) const;
};

}  // namespace tolm
