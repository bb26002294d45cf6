/*
 * Watches small generated films in the app and checks picture, sound, pausing, seeking, the offer
 * of a next film and the ways a film can fail. Painted makes flat pictures of known colours, so
 * one sampled point of the screen tells which part of which film is showing. Most tests enter
 * through Watch, which returns once film 1 is playing; those that need options, other films or a
 * failure open the menu themselves. What the app does takes time, so expectations are mostly
 * phrased as waits.
 */
#include "journeys/JourneyTest.h"

namespace tolm {
namespace {

const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kGreen{0, 255, 0};
const glm::ivec3 kBlue{0, 0, 255};

/// Blue, with each of `boxes` ("x:y:width:height:colour") painted on it.
FilmRecipe Painted(const std::vector<std::string>& boxes = {}, double seconds = 200) {
  // Builds a chain of ffmpeg filters: "0:0:128:32:red" gives
  // "color=blue:s=128x64:r=5,drawbox=0:0:128:32:red:t=fill", which is red over the top half. Boxes
  // are painted in their order, so a later one covers an earlier one.
  std::string picture = "color=blue:s=128x64:r=5";
  for (const std::string& box : boxes) picture += ",drawbox=" + box + ":t=fill";
  return {.seconds = seconds, .picture = picture, .sound = ""};
}

class WatchingTest : public JourneyTest {
 protected:
  void Watch(std::vector<std::string> options = {}) {
    OpenMenu(std::move(options));
    Do("click tile 1\nclick text Stream");
    AwaitPlaying();
  }
};

TEST_F(WatchingTest, TheHeadFindsEachSideWhereItIs) {
  // The 128 columns span 360 degrees and the 64 rows 180, with straight ahead at column 64. The
  // lime box covers columns 80 to 112, so its middle, 96, lies (96 - 64) / 128 * 360 = 90 degrees
  // to the right. Blue is left at both outer edges, which meet behind the head. The white and
  // magenta bands come last, to cover the ends of the other boxes.
  AddFilm(1, Painted({"48:0:32:64:red", "80:0:32:64:lime", "16:0:32:64:yellow", "0:0:128:12:white",
                      "0:52:128:12:magenta"}));
  Watch();
  const std::pair<const char*, glm::ivec3> sides[] = {
      {"90 0", kGreen},          {"180 0", kBlue},         {"-90 0", {255, 255, 0}},
      {"0 80", {255, 255, 255}}, {"0 -85", {255, 0, 255}}, {"0 0", kRed}};
  for (const auto& [direction, color] : sides) {
    Do(fmt::format("look {}", direction));
    AwaitColor(color);
  }
  // The head looks straight ahead again, where red reaches 45 degrees to either side; the right
  // edge of the view lies beyond that and must show the green side, not the yellow one.
  AwaitColor(kGreen, {0.98f, 0.5f});
}

TEST_F(WatchingTest, ThePausePanelHasFadedInOnceThePauseIsWaitedFor) {
  AddFilm(1, Painted());
  Watch();
  // The texts come from the same report that ends the wait, so the panel must be readable by the
  // time the paused state is reported.
  EXPECT_THAT(Do("click\nwait state VIDEO_PAUSED").texts, Contains("Back to menu"));
  EXPECT_THAT(Do("click object play\nwait state VIDEO_PLAYBACK").texts,
              Not(Contains("Back to menu")));
}

TEST_F(WatchingTest, EachEyeGetsItsHalfAndBothTheLeftOneWhilePaused) {
  // The left eye's half is red in both films, the top half in the first and the left half in the
  // second; the right eye's half stays blue.
  AddFilm(1, Painted({"0:0:128:32:red"})).patch = R"({"media": {"layout": "stereo_top_bottom"}})";
  AddFilm(2, Painted({"0:0:64:64:red"})).patch = R"({"media": {"layout": "stereo_left_right"}})";
  OpenMenu({"--stereo"});
  for (const int id : {1, 2}) {
    Do(fmt::format("click tile {}\nclick text Stream", id));
    AwaitPlaying();
    AwaitColor(kRed, {0.25f, 0.1f});
    AwaitColor(kBlue, {0.75f, 0.1f});
    Do("click\nwait state VIDEO_PAUSED");
    // The right eye now sees the left eye's red, dimmed to 40 percent: 255 * 0.4 = 102.
    AwaitColor({102, 0, 0}, {0.75f, 0.1f});
    Do("click text \"Back to menu\"\nwait state CONTENT_DETAIL\npoint text Stream\nback");
  }
}

TEST_F(WatchingTest, ASoundInFrontStaysThereWhenTheHeadTurnsAndFollowsASwipe) {
  FilmRecipe recipe = Painted();
  // Puts the tone on channels 0 and 3 of four and leaves 1 and 2 silent. In the ACN order of
  // ambisonic sound these are the part heard from all around and the front-to-back part, which
  // together place the tone in front.
  recipe.sound = "sine=1500:r=48000,pan=4.0|c0=c0|c3=c0";
  recipe.audioCodec = "flac";
  AddFilm(1, recipe).patch = R"({"media": {"audio": "ambisonic"}})";
  Watch();
  const auto awaitLouderEar = [&](int ear) {
    Until([&](const Report&) {
      const Heard heard = Listen(0.2);
      // The floor of 0.01 keeps faint noise from passing on the ratio alone; 1 - ear is the other
      // ear.
      return heard.Level(ear) > 0.01 && heard.Level(ear) > 1.4 * heard.Level(1 - ear);
    });
  };
  // With the head turned right, a sound that stays in front of the film comes from the left, which
  // is ear 0.
  Do("look 90 0");
  awaitLouderEar(0);
  Do("look 0 0\nswipe right\nswipe right\nswipe right");
  awaitLouderEar(1);
}

TEST_F(WatchingTest, PauseSeekResumeAndBackToTheFilmsOwnPage) {
  AddFilm(1, Painted());
  catalogue.Add(2);
  Watch();
  EXPECT_THAT(Do("click\npoint object play").texts, testing::IsSupersetOf({"Film 1", "00:03:20"}));

  Do("click object seek");
  // The click lands on the middle of the bar, which stands for 100 of the film's 200 seconds.
  // Until returns the report that met its condition, so this is the place the film jumped to.
  const double sought = Until([](const Report& report) { return report.position > 95; }).position;
  EXPECT_NEAR(sought, 100, 2);
  // The film is still paused, so after a moment the position must be exactly the same, not merely
  // near.
  EXPECT_EQ(Do("sleep 0.3").position, sought);

  // Back is taken for a slip in the first second or so.
  Do("click object play");
  Until([&](const Report& report) { return report.position > sought + 3; });
  EXPECT_THAT(Do("back\nwait state CONTENT_DETAIL\npoint text Stream").texts, Contains("Film 1"));
}

TEST_F(WatchingTest, TheCreditsOfferOtherFilmsAndAClickPlaysOne) {
  // The credits start at second 2 of 200, so the offer comes early and has to be made while the
  // film is still running.
  AddFilm(1, Painted()).patch = R"({"credit_start_time": 2})";
  AddFilm(2, Painted({"0:0:128:64:red"}));
  AddFilm(3, Painted({"0:0:128:64:lime"}));
  Watch();
  Do("wait text \"Up next\"");
  AwaitTiles({2, 3});
  Do("click tile 3");
  AwaitColor(kGreen);
  AwaitPlaying();
  // Back leads to the page of the film chosen from the offer, not of the one that was started from
  // the menu.
  EXPECT_THAT(Do("back\nwait state CONTENT_DETAIL\npoint text Stream").texts, Contains("Film 3"));
}

TEST_F(WatchingTest, AfterAFilmWithoutCreditsTheCountdownStartsTheNext) {
  AddFilm(1, Painted({}, 3));
  AddFilm(2, Painted({"0:0:128:64:red"}));
  OpenMenu();
  // Nothing is clicked after the offer appears; only the countdown can bring the red film.
  Do("click tile 1\nclick text Stream\nwait text \"Up next\" 60");
  AwaitColor(kRed);
}

TEST_F(WatchingTest, ACancelledOfferLetsTheFilmRunOnAndEndInTheMenu) {
  // Twelve seconds leave about ten after the credits begin, enough to cancel the offer and see the
  // film still playing.
  AddFilm(1, Painted({}, 12)).patch = R"({"credit_start_time": 2})";
  catalogue.Add(2);
  Watch();
  EXPECT_EQ(Do("click text Cancel\nwait gone \"Up next\"").state, "VIDEO_PLAYBACK");
  EXPECT_THAT(Do("wait state CONTENT_DETAIL 60\npoint text Stream").texts, Contains("Film 1"));
}

TEST_F(WatchingTest, AFilmThatCannotBePlayedEndsInADialogAndAWorkingMenu) {
  AddFilms(2);
  // Index 1 is the film with id 2. Its video is a playlist whose one segment is a local device
  // that yields zeros without end, so a player that followed it would never finish reading.
  catalogue.films[1].video = "#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5,\nfile:///dev/zero\n";
  OpenMenu();
  // The second round also shows that the menu still works after the first failure.
  for (const int id : {1, 2}) {
    Do(fmt::format("click tile {}\nclick text Stream", id));
    Do("wait text \"This film cannot be played\"\nclick text OK");
    Do("wait state CONTENT_DETAIL\npoint text Stream\nback");
  }
}

TEST_F(WatchingTest, AFilmThatTheServerSendsCompressedSaysSo) {
  AddFilms(1);
  // The film's answers are marked as gzip; the dialog must name that cause instead of the general
  // words of the test above.
  server.Inject(catalogue.films[0].VideoPath(), {.encoding = "gzip"}, 100);
  OpenMenu();
  Do("click tile 1\nclick text Stream\nwait text \"The server sends the film compressed*\"");
  Do("click text OK\nwait state CONTENT_DETAIL");
}

TEST_F(WatchingTest, LeavingDoesNotWaitForAStalledServer) {
  // The film's data stops coming soon after it starts, so an app that waited for its reading to
  // finish before leaving would hang on the way back.
  server.Inject(AddFilm(1, Painted()).VideoPath(), {.stallAfter = 10}, 10);
  OpenMenu();
  Do("click tile 1\nclick text Stream\nwait state VIDEO_PLAYBACK\nback\nwait state CONTENT_DETAIL");
}

}  // namespace
}  // namespace tolm
