#include "desktop/content/CatalogueDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "desktop/net/Address.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {
namespace {

using nlohmann::json;
using Group = CatalogueDocument::Group;

constexpr int kDownloads = -1;
const std::vector<JsonStep> kFilms = {{.key = "films"}};
const std::vector<JsonStep> kCategories = {{.key = "categories"}, {.key = "categories"}};

/// What a person is told of a value that had to be repaired, named from `depth` steps down its
/// path.
std::string Repaired(const JsonRepair& repair, std::size_t depth) {
  return Problem(repair, "the catalogue", depth);
}

/// Whether the value at `path` lies inside the value at `place`.
bool IsUnder(std::span<const JsonStep> path, std::span<const JsonStep> place) {
  return path.size() > place.size() && std::ranges::equal(place, path.first(place.size()));
}

/// Adds a step to a text that tells a path from every other.
void AddStep(std::string& path, const JsonStep& step) {
  fmt::format_to(std::back_inserter(path), "{}:{}{};", step.key.size(), step.key, step.position);
}

bool InKey(const JsonRepair& repair) { return repair.inKey; }
bool InKey(const JsonRepeatedKey&) { return false; }

/// What the text says of the catalogue beside its values.
struct Notes {
  std::vector<JsonRepair> repairs;
  std::vector<JsonRepeatedKey> repeatedKeys;

  /// Forgets what lay in a value that a later one under the same key replaced, and that value
  /// itself: the reader never takes them, so they count against nothing.
  void ForgetWhatIsLeftBehind() {
    // Where the value taken begins, by the path of its key. The same path stands twice only where
    // an object on the way to it was left behind, and then its last place counts.
    std::unordered_map<std::string, std::size_t> taken;
    for (const JsonRepeatedKey& repeat : repeatedKeys) {
      std::string path;
      for (const JsonStep& step : repeat.path) AddStep(path, step);
      std::size_t& offset = taken[path];
      offset = std::max(offset, repeat.offset);
    }
    if (taken.empty()) return;
    const auto leftBehind = [&](const auto& note) {
      // A key is written in every place that it stands, the last one too.
      const std::size_t steps = note.path.size() - (InKey(note) ? 1 : 0);
      std::string path;
      for (std::size_t i = 0; i < steps; ++i) {
        AddStep(path, note.path[i]);
        const auto found = taken.find(path);
        if (found != taken.end() && note.offset < found->second) return true;
      }
      return false;
    };
    std::erase_if(repairs, leftBehind);
    std::erase_if(repeatedKeys, leftBehind);
  }

  /// Those of `notes` inside the value at `place`.
  template <class Note>
  static std::vector<const Note*> Inside(const std::vector<Note>& notes,
                                         std::span<const JsonStep> place) {
    std::vector<const Note*> inside;
    for (const Note& note : notes) {
      if (IsUnder(note.path, place)) inside.push_back(&note);
    }
    return inside;
  }

  /// Warns of those outside the films and the list of categories, where there is no entry to
  /// leave out and a repaired value is read as it was made fit.
  void WarnOfTheRest(const std::string& base) const {
    const auto elsewhere = [](const auto& note) {
      return !IsUnder(note.path, kFilms) && !IsUnder(note.path, kCategories);
    };
    for (const JsonRepair& repair : repairs) {
      if (elsewhere(repair))
        Log::Warning(fmt::format("{}: {}", Address::ForLog(base), Repaired(repair, 0)));
    }
    for (const JsonRepeatedKey& repeat : repeatedKeys) {
      if (elsewhere(repeat))
        Log::Warning(fmt::format("{}: {}", Address::ForLog(base), Problem(repeat)));
    }
  }
};

/// Calls `read` with each entry of `list` that has an id of its own, as `readId` reads it; either
/// throws to refuse one. An entry that held a value that had to be repaired is refused too, since
/// it is not what its publisher meant, and one that repeats a key is warned of. `place` is where
/// the list stands.
void ReadEach(const json& list, std::vector<JsonStep> place, const Notes& notes,
              std::string_view kind, const std::string& base, const auto& readId,
              const auto& read) {
  const std::vector<const JsonRepair*> repairs = notes.Inside(notes.repairs, place);
  // In the order of the text, and so of the entries.
  const std::vector<const JsonRepeatedKey*> repeats = notes.Inside(notes.repeatedKeys, place);
  auto repeat = repeats.begin();
  std::set<int> ids;
  int number = 0;
  place.emplace_back();
  for (const json& entry : list) {
    place.back().position = static_cast<std::size_t>(number++);
    const auto title = entry.find("title");
    const std::string name = fmt::format("{} number {} ({:.80})", kind, number,
                                         title == entry.end() ? "untitled" : title->dump());
    for (; repeat != repeats.end() && IsUnder((*repeat)->path, place); ++repeat) {
      Log::Warning(fmt::format("{}: in {}, {}", Address::ForLog(base), name,
                               Problem(**repeat, place.size())));
    }
    try {
      const auto repaired = std::ranges::find_if(
          repairs, [&](const JsonRepair* repair) { return IsUnder(repair->path, place); });
      if (repaired != repairs.end()) throw std::runtime_error(Repaired(**repaired, place.size()));
      const int id = readId(entry);
      if (ids.contains(id)) throw std::runtime_error("its \"id\" is already taken");
      read(entry);
      ids.insert(id);
    } catch (const std::exception& error) {
      Log::Warning(
          fmt::format("{}: {} is left out: {}", Address::ForLog(base), name, error.what()));
    }
  }
}

Group ReadGroup(const JsonFields& fields) {
  Group group;
  fields.Read("id", group.id);
  fields.Read("title", group.title);
  fields.Read("localizedTitle", group.localizedTitle);
  fields.Read("content_ids", group.films);
  return group;
}

void ReadCategories(const JsonFields& fields, const Notes& notes, const std::string& base,
                    CatalogueDocument& document) {
  const json* list = fields.Find("categories");
  if (!list || !list->is_array()) throw std::runtime_error("\"categories\" must be a list");
  std::vector<int> display;
  fields.Read("display", display);
  const auto readId = [](const json& entry) {
    int id = 0;
    JsonFields(entry).Read("id", id);
    return id;
  };
  ReadEach(*list, kCategories, notes, "category", base, readId,
           [&](const json& entry) { document.categories.push_back(ReadGroup(JsonFields(entry))); });

  std::set<int> unshown = {kDownloads};
  for (const Group& group : document.categories) unshown.insert(group.id);
  if (display.empty()) {
    for (const Group& group : document.categories) display.push_back(group.id);
    display.push_back(kDownloads);
  }
  for (const int id : display) {
    if (unshown.erase(id) > 0) document.display.push_back(id);
  }
}

}  // namespace

CatalogueDocument CatalogueDocument::Read(std::string_view text, const std::string& base) {
  Notes notes;
  const json root = ParseJson(text, &notes.repairs, &notes.repeatedKeys);
  notes.ForgetWhatIsLeftBehind();
  // Before anything can refuse the catalogue, since a repeated "films" may be why.
  notes.WarnOfTheRest(base);
  const JsonFields fields(root);
  const json* films = fields.Find("films");
  if (!films || !films->is_array()) throw std::runtime_error("\"films\" must be a list");

  CatalogueDocument document;
  ReadEach(*films, kFilms, notes, "film", base, Film::ReadId,
           [&](const json& entry) { document.films.push_back(Film::Read(entry, base)); });
  try {
    if (const auto categories = fields.Object("categories"))
      ReadCategories(*categories, notes, base, document);
  } catch (const std::exception& error) {
    Log::Warning(
        fmt::format("{}: the categories are left out: {}", Address::ForLog(base), error.what()));
  }
  if (const json* configuration = fields.Find("configuration");
      configuration && !configuration->is_null()) {
    document.configuration = configuration->dump();
  }
  return document;
}

std::string CatalogueDocument::CategoriesJson(const std::vector<Editions>& shown) const {
  std::vector<Group> groups = categories;
  std::vector<int> displayed = display;
  const bool plain = std::ranges::count(display, kDownloads) == std::ssize(display);
  if (plain) {
    groups = {{.id = 1, .title = "All"}};
    displayed = {1, kDownloads};
  }
  if (std::ranges::count(groups, kDownloads, &Group::id) == 0) {
    groups.push_back({.id = kDownloads, .title = "Downloads"});
  }

  json list = json::array();
  for (Group& group : groups) {
    const bool isAll = ToLower(group.title) == "all";
    for (const Editions& film : shown) {
      const bool joins =
          group.id == kDownloads ? film.sideloaded != nullptr : isAll && (plain || !film.offered);
      if (joins) group.films.push_back(film.Shown()->id);
    }
    list.push_back({{"id", group.id}, {"title", group.title}, {"content_ids", group.films}});
    if (group.localizedTitle) list.back()["localizedTitle"] = *group.localizedTitle;
  }
  return json{{"display", displayed}, {"categories", std::move(list)}}.dump();
}

}  // namespace tolm
