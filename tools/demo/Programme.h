#pragma once

#include <string>
#include <vector>

#include "demo/scenery/Scenery.h"

namespace tolm::demo {

constexpr int kFilmSeconds = 24;
constexpr int kCreditsStart = 12;

enum class Category { Nature = 2, Night, Dreams };
enum class Layout { Mono, TopBottom, LeftRight };
enum class Audio { Stereo, Ambisonic, Binaural, External };
enum class Mood { Calm, Wind, Waves, Ticks };

struct DemoFilm {
  std::string name;
  std::string title;
  std::string description;
  std::vector<std::string> keywords;
  Category category = Category::Nature;
  void (*place)(Scenery&) = nullptr;
  Layout layout = Layout::Mono;
  Audio audio = Audio::Stereo;
  Mood mood = Mood::Calm;
  bool hasCredits = false;
  std::string warning;
  vec2 thumbnailView{0, 6};  ///< Degrees to the right and up.
};

/// The films in the order of their ids, which start at 1.
const std::vector<DemoFilm>& Programme();

}  // namespace tolm::demo
