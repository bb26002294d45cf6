/*
 * Films that are damaged, cut short, not films at all or badly served are given to the real
 * player, and the tests look at the error text or at the states it goes through. BadFilmTest plays
 * local files, and StreamTest puts one film on a loopback server and injects mishaps. The stream
 * tests rely on mishaps being used up in the order in which they were injected, one for each
 * request. ImpatientStreamTest cuts the patience from 600 s to 2 s, so that giving up can be
 * tested quickly.
 */
#include <sys/stat.h>

#include "MediaTest.h"
#include "platform/engine/io/Files.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using testing::HasSubstr;

/// Noise does not compress, so the film's bytes are spread evenly over its time.
FilmRecipe Bulky(double seconds, const std::string& options = "-movflags +faststart") {
  // The faststart flag moves an MP4's index ahead of its pictures; callers pass empty options
  // where the index should stay at the end. With 25 pictures a second, -g 10 puts a key frame at
  // least every 0.4 s, so a seek has one close by.
  return {.seconds = seconds,
          .picture = "color=gray:s=320x160:r=25,noise=alls=80:allf=t",
          .videoCodec = "libx264 -preset ultrafast -qp 15 -g 10",
          .options = options};
}

using BadFilmTest = MediaTest;

TEST_F(BadFilmTest, EachEndsInAnErrorAndNeverInComplete) {
  const std::string good = Bulky(1.5).Make(folder / "good.mp4");
  const std::string mp4 = ReadFile(good).value();
  const std::string mkv = ReadFile(Bulky(1.5, "").Make(folder / "good.mkv")).value();
  std::string blanked = mp4;
  // Only what follows the "mdat" mark is blanked. The index lies before it and survives, so this
  // film opens and fails later, when its pictures are decoded.
  std::fill(blanked.begin() + mp4.find("mdat") + 4, blanked.end(), '\0');
  FileServer server;
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
  // of giving an error.
  mkfifo((folder / "pipe.mp4").c_str(), 0600);

  // The second half of the MP4 has lost the index at its front and is no film, while the first
  // half still has it and is known to be cut off. FFmpeg can take "concat:", an ffconcat script or
  // a playlist as orders to open other files; here they must count as a plain name and as broken
  // films.
  const std::pair<std::string, const char*> cases[] = {
      {folder / "missing.mp4", "does not exist"},
      {folder / "pipe.mp4", "pipe.mp4 is a named pipe, not a file"},
      {"concat:" + good, "does not exist"},
      {folder.Write("empty.mp4", ""), "not a whole"},
      {folder.Write("garbage.mp4", mp4.substr(mp4.size() / 2)), "not a whole"},
      {folder.Write("blanked.mp4", blanked), "damaged"},
      {folder.Write("half.mp4", mp4.substr(0, mp4.size() / 2)), "cut off"},
      {folder.Write("nearly.mp4", mp4.substr(0, mp4.size() - 9)), "cut off"},
      {folder.Write("half.mkv", mkv.substr(0, mkv.size() / 2)), "cut off"},
      {folder.Write("nearly.mkv", mkv.substr(0, mkv.size() * 9 / 10)), "cut off"},
      {folder.Write("script.mp4", "ffconcat version 1.0\nfile good.mp4\n"), "not a whole"},
      {folder.Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" +
                                     server.Url("/a.ts") + "\n#EXT-X-ENDLIST\n"),
       "not a whole"},
      {FilmRecipe{.picture = ""}.Make(folder / "sound.m4a"), "no picture"},
  };
  for (const auto& [film, error] : cases) {
    Play(film);
    EXPECT_THAT(Failure(), HasSubstr(error)) << film;
  }
  // The address in the playlist must not have been asked for at all.
  EXPECT_THAT(server.Requests("/a.ts"), testing::IsEmpty());

  Play(good, "EXTERNAL", {good, good, good, folder / "missing.m4a"});
  EXPECT_THAT(Failure(), HasSubstr("missing.m4a"));
}

class StreamTest : public MediaTest {
 protected:
  // With 600 s of patience, a stall in these tests does not turn into an error while they run.
  explicit StreamTest(float patienceSeconds = 600)
      : MediaTest({.patienceSeconds = patienceSeconds}) {
    server.Put("/film.mp4", film);
  }

  const std::string film = ReadFile(Bulky(3).Make(folder / "film.mp4")).value();
  FileServer server;
  const std::string url = server.Url("/film.mp4");
};

TEST_F(StreamTest, SeeksByRangesAndManagesWithoutThem) {
  // The index comes last, and far beyond what is fetched ahead.
  const std::string large = ReadFile(Bulky(12, "").Make(folder / "large.mp4")).value();
  // Guards the premise of the test: in a smaller file the index might be reached simply by reading
  // ahead.
  ASSERT_GT(large.size(), 10 << 20);
  server.Put("/film.mp4", large);
  for (bool ignoreRange : {false, true}) {
    if (ignoreRange) server.Inject("/film.mp4", {.ignoreRange = true}, 100);
    Play(url);
    ASSERT_TRUE(Reaches("true,2"));
    // 300 ms before the end of a 12 s film, so the end follows soon once the seek has worked.
    SeekTo(11'700);
    EXPECT_TRUE(Reaches("true,6"));
  }
  // The second request of the first round must start in the back half, which shows that the player
  // jumped to the index instead of reading up to it.
  EXPECT_GT(server.Requests("/film.mp4").at(1).from, large.size() / 2);
}

TEST_F(StreamTest, AStallShowsBufferingAndABrokenConnectionIsMadeAgain) {
  // Three requests, three fates: the first breaks off after a tenth, the second is refused, and
  // the third carries on but falls silent at the half.
  server.Inject("/film.mp4", {.cutAfter = film.size() / 10});
  server.Inject("/film.mp4", {.status = 503});
  server.Inject("/film.mp4", {.stallAfter = film.size() / 2});
  Play(url);
  ASSERT_TRUE(Reaches("true,2"));
  // Forgets any buffering from the start, so that the "true,8" awaited next comes from the stall.
  watcher->states.clear();
  ASSERT_TRUE(RunUntil([&] { return Saw("true,8") && player->getCurrentPosition() > 1000; }));
  EXPECT_TRUE(player->isPlaying());
  server.Release();
  EXPECT_TRUE(Reaches("true,0"));
  EXPECT_TRUE(Reaches("true,6"));
}

TEST_F(StreamTest, NeitherSeekingNorLeavingWaitsForAStalledServer) {
  // The bytes are spread evenly, so two thirds of them cover about 2 s of the 3: 2800 ms lies
  // beyond the stall and 100 ms before it. Repeated 100 times, since a seek may ask anew.
  server.Inject("/film.mp4", {.stallAfter = film.size() * 2 / 3}, 100);
  Open(url);
  ASSERT_TRUE(Reaches("false,0"));
  SeekTo(2800);
  ASSERT_TRUE(Reaches("false,8"));
  SeekTo(100);
  ASSERT_TRUE(Reaches("false,0"));

  player->release();
  // The position is 0 once the film's threads have ended.
  EXPECT_TRUE(WaitUntil([&] { return media->players.Position() == 0; }));
  // Lets messages still on their way arrive, so that an error caused by leaving would be seen.
  RunFrames();
  EXPECT_EQ(watcher->error, "");
}

TEST_F(StreamTest, RefusalsAreErrorsAtOnceAndKeepSecretsOutOfTheirText) {
  Play(server.Url("/other.mp4?token=secret"));
  EXPECT_THAT(Failure(), testing::AllOf(HasSubstr("404"), testing::Not(HasSubstr("secret"))));

  // The fixture did write this file, so the refusal must come from the kind of address and not
  // from a missing file.
  server.Inject("/film.mp4", {.redirect = "file://" + (folder / "film.mp4").native()});
  Play(url);
  EXPECT_THAT(Failure(), HasSubstr("cannot be streamed"));

  // The film grows between the broken answer and the next request; going on would join bytes of
  // two different files.
  server.Inject("/film.mp4", {.cutAfter = film.size() / 10, .thenBecomes = film + "longer"});
  Play(url);
  EXPECT_THAT(Failure(), HasSubstr("changed"));

  // Its bytes are not the film's, and the viewer is told so in words of their own.
  server.Inject("/film.mp4", {.encoding = "gzip"}, 100);
  Play(url);
  EXPECT_THAT(Failure(), testing::StartsWith("ENCODED_ANSWER: "));
  EXPECT_EQ(server.Requests("/film.mp4").back().headers.at("accept-encoding"), "identity");
  server.Heal();

  FileServer secure(FileServer::Tls::On);
  secure.Put("/film.mp4", film);
  Play(secure.Url("/film.mp4"));
  EXPECT_THAT(Failure(), HasSubstr("certificate"));
  // Set through the pointer in options, after the services were built, and the next Play must take
  // it up. The same server that was refused a moment ago is then accepted.
  options.network->caFile = secure.CertificateFile();
  Play(secure.Url("/film.mp4"));
  EXPECT_TRUE(Reaches("true,2"));
}

class ImpatientStreamTest : public StreamTest {
 protected:
  ImpatientStreamTest() : StreamTest(2) {}
};

TEST_F(ImpatientStreamTest, AServerThatStallsOrDiesIsGivenUp) {
  server.Inject("/film.mp4", {.stallAfter = film.size() / 2});
  // The first answer gives half the film; after that every new try gets no body at all.
  server.Inject("/film.mp4", {.stallAfter = 0}, 1000);
  Play(url);
  EXPECT_THAT(Failure(), HasSubstr("nothing came"));

  FileServer dying;
  dying.Put("/film.mp4", film);
  dying.Inject("/film.mp4", {.cutAfter = film.size() / 2});
  // Half the film is enough to start playing. The refusals keep the rest away until Stop leaves
  // nobody to connect to.
  dying.Inject("/film.mp4", {.status = 503}, 1000);
  Play(dying.Url("/film.mp4"));
  ASSERT_TRUE(Reaches("true,2"));
  dying.Stop();
  EXPECT_THAT(Failure(), HasSubstr("for 2 s; check the connection"));

  // Each byte comes in good time, but nothing worth having.
  FileServer trickling;
  trickling.Put("/film.mp4", film);
  trickling.Inject("/film.mp4", {.trickle = std::chrono::milliseconds(100)}, 1000);
  Play(trickling.Url("/film.mp4"));
  EXPECT_THAT(Failure(), HasSubstr("too little came for 2 s"));
}

}  // namespace
}  // namespace tolm
