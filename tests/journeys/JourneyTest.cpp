/*
 * Holds the steps the journeys share: filling the catalogue, starting the app on it and waiting
 * for what should appear. The waits go through `Until`, which reports failure by throwing.
 */
#include "journeys/JourneyTest.h"

#include "platform/engine/io/Files.h"

namespace tolm {

void JourneyTest::AddFilms(int count) {
  for (int id = 1; id <= count; ++id) catalogue.Add(id);
}

TestFilm& JourneyTest::AddFilm(int id, const FilmRecipe& recipe) {
  TestFilm& film = catalogue.Add(id);
  // A film that cannot be read back throws here, before the app is started.
  film.video = ReadFile(recipe.Make(folder / fmt::format("{}.mkv", id))).value();
  return film;
}

void JourneyTest::Open(std::vector<std::string> options) {
  // Published at each start, so changes made between two runs reach the second.
  options.insert(options.end(), {"--catalogue", catalogue.Publish(server)});
  Start(std::move(options));
}

void JourneyTest::OpenMenu(std::vector<std::string> options) {
  Open(std::move(options));
  Do("wait state HOME");
}

void JourneyTest::AwaitTiles(const std::vector<int>& ids) {
  Until([&](const Report& report) { return report.tiles == ids; });
}

void JourneyTest::AwaitPlaying() {
  Do("wait state VIDEO_PLAYBACK");
  Until([](const Report& report) { return report.position > 0 && report.videoShown > 0; });
}

void JourneyTest::AwaitColor(glm::ivec3 color, Vector2 place) {
  glm::ivec3 seen{};
  try {
    Until([&](const Report&) {
      const Bitmap shot = Shot();
      // Rounded down: 0.03 of 640 is pixel 19. Fractions must stay below 1 to fall inside the
      // picture.
      const glm::ivec2 pixel(place * Vector2(shot.width, shot.height));
      seen = PixelAt(shot, pixel.x, pixel.y);
      // Distance over the three channels together: {190, 30, 40} is about 14 from {200, 30, 30}
      // and passes.
      return glm::distance(Vector3(seen), Vector3(color)) < 16;
    });
  } catch (const std::exception& error) {
    // The last colour seen is added, since a timeout alone would not tell how far off it was.
    throw std::runtime_error(fmt::format("saw {} {} {} in place of {} {} {}: {}", seen.r, seen.g,
                                         seen.b, color.r, color.g, color.b, error.what()));
  }
}

}  // namespace tolm
