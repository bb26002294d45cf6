/*
 * Starts the app with links, unreadable or slow catalogues, pipes in place of files and a lost
 * network, and checks that it still reaches a usable screen or says what is wrong. The tests
 * prepare the catalogue and the server first, because the app gets the catalogue's address when it
 * starts. They then drive it with text commands through Do and judge it by its screen, its log or
 * the end of its output.
 */
#include <sys/stat.h>

#include <chrono>
#include <csignal>

#include "journeys/JourneyTest.h"

namespace tolm {
namespace {

using StartingTest = JourneyTest;

TEST_F(StartingTest, ALinkByIdOrShortNamePlaysItsFilmAndAnyOtherOpensTheMenu) {
  catalogue.Add(1);
  AddFilm(2, {.seconds = 120}).patch = R"({"short_name": "reef"})";
  for (const char* link : {"2", "reef"}) {
    Open({link});
    AwaitPlaying();
    Finish();
  }
  OpenMenu({"nothing"});
  AwaitTiles({1, 2});
  EXPECT_THAT(Log(), testing::HasSubstr("the link \"nothing\" names no film here"));
}

TEST_F(StartingTest, ACatalogueThatIsNotJsonIsWarnedOfOnceWithWhereToLook) {
  const std::string address = catalogue.Publish(server);
  // Replaces the published catalogue with a page such as a login portal would send, at the same
  // address.
  server.Put("/catalogue.json", "<html>Please log in</html>");
  Start({"--catalogue", address});
  Do("wait state HOME\nwait text \"No connection\"");
  Finish();
  const std::string log = Log();
  EXPECT_THAT(log,
              testing::HasSubstr("this is not JSON but HTML or XML; check where it comes from"));
  // The JSON library starts its own messages with this word; the log must carry the app's wording
  // instead.
  EXPECT_THAT(log, Not(testing::HasSubstr("json.exception")));
  const auto first = log.find("cannot be read");
  EXPECT_EQ(log.find("cannot be read", first + 1), std::string::npos) << log;
}

TEST_F(StartingTest, AFilmOrStillThatIsAPipeIsRefusedAtOnceAndASignalStillEndsTheApp) {
  catalogue.Add(1).still = PlainPicture({250, 0, 0});
  const std::filesystem::path films = catalogue.Write(folder / "films");
  for (const std::string& path : {catalogue.films[0].VideoPath(), catalogue.films[0].StillPath()}) {
    // The paths begin with a slash, and joining an absolute path would throw `films` away, so
    // "/1/still.png" is cut to "1/still.png".
    std::filesystem::remove(films / path.substr(1));
    // Opening a pipe to read blocks until somebody writes to it, and here nobody does. An app that
    // simply opened the file would hang.
    ASSERT_EQ(mkfifo((films / path.substr(1)).c_str(), 0600), 0);
  }
  Start({"--catalogue", films});
  Do("wait state HOME\nclick tile 1\nclick text Download\nwait text \"Download Failed\"");
  EXPECT_THAT(Log(), testing::HasSubstr("film.mp4 is a named pipe, not a file"));
  EXPECT_THAT(Log(), testing::HasSubstr("ImageManager: Error loading image : " +
                                        (films / "1/still.png").native()));
  kill(Process().Id(), SIGTERM);
  // No further line may come: the output has to end after the signal, even though pipes were met
  // on the way.
  EXPECT_EQ(Process().ReadLine(), std::nullopt);
}

TEST_F(StartingTest, ACatalogueThatTricklesEndsInTheOfflineMenuSoon) {
  const std::string address = catalogue.Publish(server);
  server.Inject("/catalogue.json", {.trickle = std::chrono::seconds(2)}, 100);
  const auto began = std::chrono::steady_clock::now();
  Start({"--catalogue", address});
  // One wait, so that the whole start is held to the limit.
  Do("wait text \"No connection\" 30");
  // The time is only noted in the test's report; the limit that can fail the test is the 30 in the
  // wait above.
  RecordProperty(
      "seconds",
      std::to_string(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()));
}

TEST_F(StartingTest, ALostNetworkBringsADialogWhereverTheHeadPointsAndItsReturnTakesItAway) {
  AddFilms(1);
  OpenMenu();
  // The head looks well away from the menu before the network goes, so pointing at Refresh shows
  // that the dialog came to where the head is.
  Do("look 140 10\nnetwork off\nwait text \"Connection lost\"\npoint text Refresh");
  Do("network on\nwait gone \"Connection lost\"\nwait state HOME\nlook 0 0\nclick tile 1\nwait "
     "text Stream");
}

}  // namespace
}  // namespace tolm
