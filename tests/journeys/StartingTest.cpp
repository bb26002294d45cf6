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

TEST_F(StartingTest, ALostNetworkBringsADialogWhereverTheHeadPointsAndItsReturnTakesItAway) {
  AddFilms(1);
  OpenMenu();
  Do("look 140 10\nnetwork off\nwait text \"Connection lost\"\npoint text Refresh");
  Do("network on\nwait gone \"Connection lost\"\nwait state HOME\nlook 0 0\nclick tile 1\nwait "
     "text Stream");
}

}  // namespace
}  // namespace tolm
