#pragma once

#include <gmock/gmock.h>

#include "support/FileServer.h"
#include "support/FilmRecipe.h"
#include "support/Journey.h"
#include "support/ScreenTest.h"
#include "support/TestCatalogue.h"

namespace tolm {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The whole app over a real server. Fill `catalogue`, then open it.
class JourneyTest : public testing::Test, protected Journey {
 protected:
  /// Adds films 1 to `count`, which cannot be played.
  void AddFilms(int count);
  /// Adds one that can.
  TestFilm& AddFilm(int id, const FilmRecipe& recipe);

  void Open(std::vector<std::string> options = {});
  /// The same, and waits for the menu.
  void OpenMenu(std::vector<std::string> options = {});

  /// Waits until just these films are in view, in this order.
  void AwaitTiles(const std::vector<int>& ids);
  /// Waits until the picture moves, which is also when a click pauses it.
  void AwaitPlaying();
  /// Waits until the screen has about that colour at `place`, in fractions from the top left.
  void AwaitColor(glm::ivec3 color, Vector2 place = {0.5f, 0.4f});

  /// Every journey ends with the app quitting in good order, without a fault.
  void TearDown() override { Finish(); }

  FileServer server;
  TestCatalogue catalogue;
};

}  // namespace tolm
