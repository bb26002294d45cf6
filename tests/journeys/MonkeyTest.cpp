#include <cstdlib>
#include <random>

#include "journeys/JourneyTest.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return ParseInt(value ? value : "").value_or(otherwise);
}

bool Says(const Report& report, const std::string& text) {
  return std::ranges::count(report.texts, text) > 0;
}

/// Works the app at random. MONKEY_SEED and MONKEY_STEPS choose another or a longer run.
class MonkeyTest : public JourneyTest {
 protected:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

  std::string NextMove() {
    // Where the controls are: tiles, the page's buttons, a dialog's, the keys, tabs and tools.
    static const std::vector<Vector2> places{{-12, 3}, {40, 15}, {-37, -8}, {-16, -10},
                                             {0, -8},  {12, -8}, {-5, -30}, {-10, 34},
                                             {5, 35},  {47, 25}, {51, 24},  {0, -19}};
    const int move = Between(0, 19);
    if (move < 11) {
      const Vector2& place = places[Between(0, std::ssize(places) - 1)];
      return fmt::format("aim {} {}\nclick", place.x + Between(-2, 2), place.y + Between(-1, 1));
    }
    if (move == 11) server.Inject(catalogue.films[Between(0, 5)].VideoPath(), {.cutAfter = 500});
    const std::array others{"sleep 1",  "back",        "back",       "swipe left", "swipe right",
                            "recentre", "network off", "network on", "network on"};
    return others.at(move - 11);
  }

  /// One step on the way out of wherever the monkey has left the app.
  void Retreat(const Report& report) {
    if (report.state == "ERROR_CONTROLLER") {
      Do(fmt::format("aim {} -8\nclick", Between(-1, 1) * 12));
    } else if (report.state != "HOME") {
      Do("back\nsleep 0.5");
    }
  }

  std::mt19937 random{static_cast<unsigned>(FromEnvironment("MONKEY_SEED", 1))};
};

TEST_F(MonkeyTest, LeavesNoFaultAndNoDeadEnd) {
  const std::string video = AddFilm(1, {.seconds = 60}).video;
  for (int id = 2; id <= 20; ++id) {
    TestFilm& film = catalogue.Add(id);
    film.video = video;
    film.still = film.thumbnail = PlainPicture({10 * id, 90, 90});
    film.patch = R"({"credit_start_time": 2})";
  }
  OpenMenu();
  for (int step = FromEnvironment("MONKEY_STEPS", 80); step > 0; --step) Do(NextMove());

  Do("network on");
  // A fade that is under way may still lead out of the menu, so it has to be there for a while.
  int calm = 0;
  Until([&](const Report& report) {
    calm = report.state == "HOME" && Says(report, "All") ? calm + 1 : 0;
    Retreat(report);
    Do("sleep 0.3");
    return calm > 4;
  });
  Do("wait state HOME\nclick text All\nwait gone \"No downloads yet\"");
  Until([&](const Report& report) {
    Do("swipe right");
    return Says(report, "Film 1");
  });
  const Report page = Do("click tile 1\npoint object back");
  Do(Says(page, "Play") ? "click text Play" : "click text Stream");
  AwaitPlaying();
}

}  // namespace
}  // namespace tolm
