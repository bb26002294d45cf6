/*
 * Turns the demo programme into the JSON catalogue that a menu reads. `WriteCatalogue` numbers the
 * categories and the films from 1, and has `Entry` describe each film and look up the sizes of its
 * files. Those must be in the folder already, because asking for the size of an absent file
 * throws. Addresses are relative, in the form film/file.
 */
#include "demo/Listing.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

#include "demo/Programme.h"

namespace tolm::demo {
namespace {

using Json = nlohmann::ordered_json;

struct Name {
  const char* key;
  const char* words;
};

// Indexed by the value of the film's enum, here and in `kAudio`, so the entries must stay in the
// order of the enumerators.
constexpr std::array<Name, 3> kLayouts{
    {{"mono", "360°"}, {"stereo_top_bottom", "360° in 3D"}, {"stereo_left_right", "360° in 3D"}}};
constexpr std::array<Name, 4> kAudio{{{"stereo", "stereo sound"},
                                      {"ambisonic", "ambisonic sound"},
                                      {"binaural", "binaural sound"},
                                      {"external", "sound in four tracks"}}};

Json Entry(const DemoFilm& film, int id, const std::filesystem::path& folder) {
  const auto file = [&](const std::string& name) {
    const std::string address = film.name + "/" + name;
    return Json{{"url", address}, {"size", std::filesystem::file_size(folder / address)}};
  };
  const Name layout = kLayouts[static_cast<int>(film.layout)];
  const Name audio = kAudio[static_cast<int>(film.audio)];
  Json entry{
      {"id", id},
      {"str_id", film.name},
      {"short_name", film.name},
      {"title", film.title},
      {"byline", "Tolm demo"},
      {"description", fmt::format("{} A computed scene of {} seconds: {}, with {}.",
                                  film.description, kFilmSeconds, layout.words, audio.words)},
      {"keywords", film.keywords},
      {"media",
       {{"thumbnail", film.name + "/thumb.jpg"},
        {"stills", Json::array({film.name + "/still.jpg"})},
        {"layout", layout.key},
        {"audio", audio.key},
        {"video", file("film.mp4")}}}};
  if (film.hasCredits) entry["credit_start_time"] = kCreditsStart;
  if (!film.warning.empty()) entry["warnings"].push_back(film.warning);
  // Only external audio has tracks of its own, four of them: 0.m4a, 90.m4a, 180.m4a and 270.m4a.
  for (int angle = 0; film.audio == Audio::External && angle < 360; angle += 90) {
    entry["media"]["tracks"].push_back(file(fmt::format("{}.m4a", angle)));
  }
  return entry;
}

}  // namespace

void WriteCatalogue(const std::filesystem::path& folder) {
  constexpr int kDownloads = -1;
  Json categories;
  Json display;
  for (const char* title : {"All", "Nature", "Night", "Dreams"}) {
    // An empty `Json` has size 0, so the ids run from 1 to 4. The downloads entry must come after
    // this loop, or it would be counted too.
    display.push_back(display.size() + 1);
    categories.push_back({{"id", display.back()}, {"title", title}});
  }
  display.push_back(kDownloads);

  Json films;
  for (const DemoFilm& film : Programme()) {
    const int id = static_cast<int>(films.size()) + 1;
    films.push_back(Entry(film, id, folder));
    categories[0]["content_ids"].push_back(id);
    // A category's enum value equals its id here, and its index is one less: Nature, with id 2, is
    // at index 1. A new title or enumerator must keep the two in step. Index 0 is "All", which the
    // line above has already filled.
    categories[static_cast<int>(film.category) - 1]["content_ids"].push_back(id);
  }

  std::ofstream file(folder / "catalogue.json");
  file << Json{{"films", films}, {"categories", {{"display", display}, {"categories", categories}}}}
              .dump(2)
       << std::endl;
  // The `endl` above flushes the file, so a failed write shows here and not unnoticed in the
  // destructor.
  if (!file) throw std::runtime_error("cannot write the catalogue; is the disk full?");
}

}  // namespace tolm::demo
