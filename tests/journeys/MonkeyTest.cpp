#include <cstdlib>
#include <deque>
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

/// Works the app at random, as someone careless on a bad network would: points anywhere, clicks,
/// goes back, swipes, recentres and turns the head, while the network and the server come and go.
/// Then it must still reach the menu and play a film. MONKEY_SEED and MONKEY_STEPS choose another
/// or a longer run; a seed makes the same moves, though the app's timing still varies.
class MonkeyTest : public JourneyTest {
 protected:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

  template <class T>
  const T& AnyOf(const std::vector<T>& choices) {
    return choices[Between(0, std::ssize(choices) - 1)];
  }

  /// One move, as commands for the driver. The server misbehaves from the moment it is chosen.
  std::string NextMove() {
    // Where the controls are: tiles, the page's buttons, a dialog's, the keys, tabs and tools.
    static const std::vector<Vector2> places{{-12, 3}, {40, 15}, {-37, -8}, {-16, -10},
                                             {0, -8},  {12, -8}, {-5, -30}, {-10, 34},
                                             {5, 35},  {47, 25}, {51, 24},  {0, -19}};
    static const std::vector<std::string> directions{"left", "right", "up", "down"};
    const int move = Between(0, 99);
    if (move < 40) {
      const Vector2& place = AnyOf(places);
      return fmt::format("aim {} {}\nclick", place.x + Between(-2, 2), place.y + Between(-1, 1));
    }
    if (move < 50) return fmt::format("aim {} {}\nclick", Between(-180, 180), Between(-89, 89));
    if (move < 53) return fmt::format("aim {} {}", Between(-180, 180), Between(-89, 89));
    if (move < 61) return "back";
    if (move < 70) return "swipe " + AnyOf(directions);
    if (move < 72) return "recentre";
    if (move < 76) return fmt::format("look {} {}", Between(-180, 180), Between(-60, 60));
    if (move < 78) return fmt::format("turn {}\nsleep 0.5\nturn 0", Between(-90, 90));
    // Both are well more often than not.
    if (move < 80) return "network off";
    if (move < 85) return "network on";
    if (move < 88) return fmt::format("sleep {}", Between(1, 20) / 10.0);
    if (move < 96) return Spoil();
    if (move < 97 && !serverAway) {
      server.Stop();
      serverAway = true;
      return "# the server goes away\nsleep 0.5";
    }
    server.Restart();
    server.Heal();
    serverAway = false;
    return "# the server is back and well\nsleep 0.5";
  }

  /// Spoils the next answers for one of the files: cut off, refused, stalled or whole.
  std::string Spoil() {
    const auto& [path, content] = AnyOf(files);
    const std::size_t at = content.size() * Between(0, 99) / 100;
    const int status = AnyOf<int>({403, 404, 500, 503});
    const std::vector<std::pair<std::string, FileServer::Mishap>> mishaps{
        {fmt::format("answers {}", status), {.status = status}},
        {fmt::format("cuts off after {} bytes", at), {.cutAfter = at}},
        {fmt::format("stalls after {} bytes", at), {.stallAfter = at}},
        {"ignores the range", {.ignoreRange = true}}};
    const auto& [what, mishap] = AnyOf(mishaps);
    const int times = Between(1, 3);
    server.Inject(path, mishap, times);
    return fmt::format("# the server {} for {}, {} times\nsleep 0.2", what, path, times);
  }

  /// Answers a dialog, if one is up anywhere around: it stays where it appeared, and someone whose
  /// menu has stopped answering looks about for it. Answers whether there was one.
  bool AnswerDialog() {
    const auto isDialogButton = [](const std::string& name) {
      return name == "A" || name == "B" || name == "C";
    };
    for (const int pitch : {0, 40, -40}) {
      for (int yaw = 0; yaw < 360; yaw += 45) {
        std::vector<std::string> buttons;
        std::ranges::copy_if(Do(fmt::format("look {} {}", yaw, pitch)).controls,
                             std::back_inserter(buttons), isDialogButton);
        if (buttons.empty()) continue;
        Do(fmt::format("click object {}\nlook 0 0", AnyOf(buttons)));
        return true;
      }
    }
    Do("look 0 0");
    return false;
  }

  /// One step on the way out of wherever the monkey has left the app. Answers whether it is at
  /// rest in the menu, with nothing to do.
  bool Retreat() {
    if (AnswerDialog()) return false;
    const Report report = Do("");
    if (Says(report, "Esc")) {
      // The menu reopens a search that was under way, and then only the keyboard can close it.
      Do("click text Esc");
    } else if (report.state != "HOME") {
      Do("back\nsleep 0.5");
    } else if (std::ranges::count(report.controls, "offline") > 0) {
      // Offline, the menu holds only the films on this device until it is asked to look again.
      Do("click object offline");
    } else {
      return Says(report, "All");
    }
    return false;
  }

  /// Back to the menu, as someone would who turns to face it, then to a film, which must play.
  void Recover() {
    server.Restart();
    server.Heal();
    Do("network on\nturn 0\nrecentre");
    // A fade that is under way may still lead out of the menu, so it has to be there for a while.
    int calm = 0;
    Until([&](const Report&) {
      calm = Retreat() ? calm + 1 : 0;
      Do("sleep 0.3");
      return calm > 4;
    });
    Do("wait state HOME\nclick text All\nwait gone \"No downloads yet\"");
    Until([&](const Report& report) {
      Do("swipe right");
      return Says(report, "Film 1");
    });
    // A download of it that the monkey began has to finish, or give way to streaming.
    Do("click tile 1");
    const Report page =
        Until([](const Report& report) { return Says(report, "Play") || Says(report, "Stream"); });
    Do(Says(page, "Play") ? "click text Play" : "click text Stream");
    AwaitPlaying();
  }

  /// How to see it again, for a failure.
  std::string Replay() const {
    return fmt::format("MONKEY_SEED={} MONKEY_STEPS={}, {}, after:\n{}", seed, steps,
                       step > steps ? "on the way back" : fmt::format("at step {}", step),
                       fmt::join(lastMoves, "\n"));
  }

  void TearDown() override {
    try {
      Finish();
    } catch (const std::exception& error) {
      FAIL() << Replay() << "\nat the end: " << error.what();
    }
  }

  const int seed = FromEnvironment("MONKEY_SEED", 1);
  const int steps = FromEnvironment("MONKEY_STEPS", 80);
  int step = 0;
  std::deque<std::string> lastMoves;
  std::map<std::string, int> statesSeen;  ///< After each move.
  std::mt19937 random{static_cast<unsigned>(seed)};
  std::vector<std::pair<std::string, std::string>> files;
  bool serverAway = false;
};

TEST_F(MonkeyTest, LeavesNoFaultAndNoDeadEnd) {
  const std::string video = AddFilm(1, {.seconds = 60}).video;
  for (int id = 2; id <= 20; ++id) {
    TestFilm& film = catalogue.Add(id);
    film.video = video;
    film.still = film.thumbnail = PlainPicture({10 * id, 90, 90});
    film.patch = R"({"credit_start_time": 2})";
  }
  const auto published = catalogue.Files();
  files.assign(published.begin(), published.end());
  try {
    OpenMenu();
    for (step = 1; step <= steps; ++step) {
      lastMoves.push_back(NextMove());
      if (lastMoves.size() > 10) lastMoves.pop_front();
      ++statesSeen[Do(lastMoves.back()).state];
    }
    Recover();
  } catch (const std::exception& error) {
    FAIL() << Replay() << "\n" << error.what();
  }
  // Whether it went far enough to find anything.
  std::string seen;
  for (const auto& [state, moves] : statesSeen) seen += fmt::format(" {} {}", state, moves);
  fmt::print("seed {}, moves that ended in each state:{}\n", seed, seen);
}

}  // namespace
}  // namespace tolm
