/*
 * Feeds film catalogues, sound and spoilt, to the loader and checks what it keeps, what it plays
 * and what it logs. A test fills `catalogue` with films whose `patch` alters their JSON, then
 * either serves it or writes it to a folder that `sources` points at. Launching makes the loader
 * read it, after which the test asks `Loader()`, the server's list of requests and the log. Faults
 * are injected into the server before the request that is to meet them. The log and the files on
 * disk outlast a launch, so a second launch shows what was kept, and counts of log lines cover the
 * launches before.
 */
#include <sys/stat.h>

#include <thread>

#include "catalogue/ServedCatalogueTest.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "desktop/pictures/Pictures.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/host/HttpManager.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using State = DownloaderGlobals::DownloadState;
using namespace std::chrono_literals;
using ContentPluginTest = ServedCatalogueTest;

// Each row must end alike: nothing counts as loaded, and the display list falls back to 1 and -1.
// The log line must also give the row's own cause, so that two faults cannot pass for one another.
TEST_F(ContentPluginTest, ACatalogueThatCannotBeReadCountsAsOffline) {
  catalogue.Add(1);
  const std::string good = catalogue.Json();
  // The brackets balance, so the text is well-formed JSON and its depth of 200,000 is the one
  // thing to refuse.
  const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
  // Builds little-endian UTF-16 by hand: the mark FF FE, then a zero byte after each character.
  // That is right for ASCII text alone, which is what the catalogue holds here.
  std::string wide = "\xFF\xFE";
  for (const char c : good) wide += {c, '\0'};
  // Rows with an empty mishap are answered normally, so their text is at fault. The last row is a
  // sound catalogue followed by 17 << 20 = 17,825,792 spaces, which leaves its size as the sole
  // reason to refuse it.
  const struct {
    std::string text;
    FileServer::Mishap mishap;
    const char* cause;  ///< As the log line names it.
  } cases[] = {
      {good, {.cutAfter = 20}, "transfer closed"},
      {good, {.status = 500}, "the server answered 500"},
      {good, {.redirect = "file://" + folder.Write("local.json", good).native()}, "\"file\""},
      {good.substr(0, good.size() - 1), {}, "not valid JSON at line 1, column"},
      {"", {}, "no JSON here"},
      {"<html>Please log in</html>", {}, "not JSON but HTML"},
      {wide, {}, "this is UTF-16, not UTF-8; save it as UTF-8"},
      {R"({"films": {}})", {}, "\"films\" must be a list"},
      {R"({"films": [], "films": {}})", {}, "\"films\" must be a list"},
      {R"({"films": [], "configuration": )" + nested + "}", {}, "nested too deeply"},
      {good + std::string(17 << 20, ' '), {}, "larger than"},
  };
  for (const auto& [text, mishap, cause] : cases) {
    // Cut to 40 characters because two of the texts run to hundreds of thousands of bytes or more,
    // which would bury a failure message.
    SCOPED_TRACE(text.substr(0, 40));
    server.Put("/catalogue.json", text);
    server.Inject("/catalogue.json", mishap);
    Launch();
    EXPECT_EQ(Loader().lastLoadState, LoadingType::NONE);
    EXPECT_THAT(Loader().GetCategories()->display, ElementsAre(1, -1));
    EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr("cannot be read"), HasSubstr(cause))));
  }
  // One line per launch: a cause that was logged twice, or a row that was read after all, would
  // change the sum.
  EXPECT_EQ(log.Count("cannot be read"), std::ssize(cases));
  // Offsets count from 0 and point at the value, not the key. In the row with two "films", the
  // list opens at byte 10, the second key at 14, and its value, the brace, stands at 23.
  EXPECT_EQ(log.Count("\"films\" is repeated, and only its last value, at byte offset 23, is read"),
            1)
      << "why the list is not one";
}

// Each patch spoils one film of its own, between two films that must survive. The catalogue is
// read twice, by the launch and by the reload, yet a warning may appear once.
TEST_F(ContentPluginTest, ABadFilmIsLeftOutWithOneWarningThatNamesTheKey) {
  // The large ids sit just past what 32 bits hold. 4294967297 is 2^32 + 1 and would become 1 if it
  // were cut to 32 bits, and -2147483649 would wrap round to 2147483647, so the range has to be
  // checked before the number is narrowed. The id 1 is in range but already taken by the first
  // film.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id": 0})", "id"},
      {R"({"id": 1})", "id"},
      {R"({"id": 2147483648})", "id"},
      {R"({"id": 4294967297})", "id"},
      {R"({"id": -2147483649})", "id"},
      {R"({"keywords": "sea"})", "keywords"},
      {R"({"ext": {"priority": "high"}})", "ext.priority"},
      {R"({"media": 5})", "media"},
      {R"({"media": {"video": null}})", "media.video.url"},
      {R"({"media": {"video": "reef/film.mp4"}})", "media.video"},
      {R"({"media": {"video": {"version": "two"}}})", "media.video.version"},
      {R"({"media": {"stills": "reef/still.jpg"}})", "media.stills"},
      {R"({"media": {"video": {"url": "file:///etc/passwd"}}})", "media.video.url"},
      {R"({"media": {"video": {"url": "ftp://127.0.0.1/film"}}})", "media.video.url"},
      {R"({"media": {"video": {"size": -1}}})", "media.video.size"},
      {R"({"media": {"video": {"sha256": "abc"}}})", "media.video.sha256"},
      {R"({"media": {"thumbnail": "FILE:/etc/passwd"}})", "media.thumbnail"},
      {R"({"media": {"layout": "cube"}})", "media.layout"},
      {R"({"media": {"audio": "external"}})", "media.tracks"},
  };
  // A catalogue may not declare its own film local or sideloaded, as the checks below show, and a
  // key of an unexpected type that is not needed does not cost the film its place.
  catalogue.Add(1).patch = R"({"local_flag": true, "content_location": "sideloaded", "images": 3})";
  // The 19 rows become films 100 to 118, and the loop that reads the log counts in the same way,
  // so both must walk the table in the same order.
  for (int id = 100; const auto& [patch, key] : cases) catalogue.Add(id++).patch = patch;
  catalogue.Add(2).patch = R"({"short_name": "<null>"})";
  // Three faults in one: 5 is displayed twice, a second category claims the id 5, and category 9
  // has a number where a list belongs. What remains is a single 5 that still holds film 2 from its
  // first entry.
  catalogue.patch = R"({"categories": {"display": [9, 5, 5], "categories": [
    {"id": 5, "title": "Sea", "content_ids": [2]}, {"id": 5}, {"id": 9, "content_ids": 1}]}})";
  catalogue.Publish(server);
  // Put after Publish, so that this text replaces the one just published. The marker was a string
  // until now and becomes a bare null in the finished text.
  server.Put("/catalogue.json", ReplaceAll(catalogue.Json(), R"("<null>")", "null"));
  Launch();
  Reload();

  EXPECT_THAT(Loader().availableIds, ElementsAre(1, 2));
  EXPECT_FALSE(Loader().isLocal(1) || Loader().isSideloaded(1));
  EXPECT_THAT(Loader().GetCategories()->display, ElementsAre(5));
  EXPECT_THAT(Loader().GetCategoryData(5), ElementsAre(2));
  EXPECT_FALSE(Loader().getContentForId("")) << "a missing short name is no empty one";
  // Keys inside others are named by their whole path, as a publisher looks for them.
  for (int id = 100; const auto& [patch, key] : cases) {
    // The film is looked up by its title, because the first rows overwrite the id itself. Film
    // 100, for example, is written with the id 0 but is still called "Film 100".
    const std::string name = fmt::format("(\"Film {}\")", id++);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr(name)).Times(1)) << patch;
    EXPECT_THAT(log.Lines(),
                Contains(AllOf(HasSubstr(name), HasSubstr(fmt::format("\"{}\"", key)))))
        << patch;
  }
  // Four of the five id rows: 0, 2147483648, 4294967297 and -2147483649. The fifth, 1, is a valid
  // number and is refused as a duplicate, with other words.
  EXPECT_EQ(log.Count("is left out: \"id\" must be a number from 1 to 2147483647"), 4)
      << "whatever the number beyond them";
}

// The faulty bytes cannot go through the JSON writer, so the films carry markers, which are
// swapped for the bytes in the finished text. The place of each swap is noted, to be compared with
// the offset in the warning.
TEST_F(ContentPluginTest, BadTextOrAHugeNumberCostsOnlyTheFilmThatHoldsIt) {
  const struct {
    const char* patch;
    std::string bytes;    ///< In place of "<bad>", or of "\"<raw>\"", once it is written.
    const char* problem;  ///< With the offset of the bytes in place of "{}".
  } cases[] = {
      {R"({"title": "Caf<bad>"})", "\xE9", "\"title\" is not UTF-8 at byte offset {};"},
      {R"({"description": "<bad> under water"})", "\xFF\xFE",
       "\"description\" is not UTF-8 at byte offset {};"},
      {R"({"ti<bad>tle": "Other"})", "\x92",
       "the key \"ti\uFFFDtle\" is not UTF-8 at byte offset {};"},
      {R"({"byline": "cut short <bad>"})", "\xE2\x82",
       "\"byline\" is not UTF-8 at byte offset {};"},
      {R"({"keywords": ["sea", "<bad>"]})", "\xC0\xAF",
       "\"keywords\" is not UTF-8 at byte offset {};"},
      {R"({"short_name": "a<bad>b"})", "\x80", "\"short_name\" is not UTF-8 at byte offset {};"},
      {R"({"media": {"thumbnail": "<bad>.png"}})", "\xED\xA0\x80",
       "\"media.thumbnail\" is not UTF-8 at byte offset {};"},
      {R"({"str_id": "<bad>"})", "\\udc00",
       "\"str_id\" holds \\udc00 at byte offset {}, half of a surrogate pair without its other "
       "half; escape both halves"},
      {R"({"credit_start_time": "<raw>"})", "1e400",
       "\"credit_start_time\" holds 1e400 at byte offset {}, a number too large for a double; "
       "write one between"},
      {R"({"media": {"video": {"size": "<raw>"}}})", "-2E+999",
       "\"media.video.size\" holds -2E+999 at byte offset {}"},
      {R"({"ext": {"priority": "<raw>"}})", std::string(400, '9'),
       "\"ext.priority\" holds 999999999999999999999999... at byte offset {}"},
      {R"({"rating": ["<raw>"]})", "1e400", "\"rating\" holds 1e400 at byte offset {}"},
  };
  // Markers outside the film list: C in a category's title, K in the configuration and N for the
  // version. 1e309 is just past the largest double, about 1.8e308.
  std::map<std::string, std::string> bytes = {{"C", "\xF5"}, {"K", "\xF8"}, {"N", "1e309"}};
  // Too small for a double rather than too large: it rounds to 0, and the film stays.
  catalogue.Add(1).patch = R"({"credit_start_time": 1e-400})";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Numbers the markers by row, so that the swap below can tell them apart. Row 8 turns from
    // "<raw>" into "<raw8>" and belongs to film 108.
    const std::string patch = ReplaceAll(cases[i].patch, "<raw>", fmt::format("<raw{}>", i));
    catalogue.Add(100 + i).patch = ReplaceAll(patch, "<bad>", fmt::format("<bad{}>", i));
    bytes[std::to_string(i)] = cases[i].bytes;
  }
  catalogue.Add(2);
  // Category 5 falls with its bad title while 6 stays. No display list is given, so the loader
  // makes up the one expected below, 6 and -1.
  catalogue.patch = R"({"categories": {"categories": [{"id": 5, "title": "Sea<badC>"},
    {"id": 6, "title": "All"}]}, "configuration": {"note": "<badK>"}, "version": "<rawN>"})";

  std::string text = catalogue.Json();
  std::map<std::string, std::size_t> offsets;
  // Takes the leftmost marker each time, so the text before it is final and a noted offset is not
  // moved by a later swap. `npos` is the largest value, so `std::min` picks the kind of marker
  // that is still there, and the loop ends when neither is.
  for (std::size_t at; (at = std::min(text.find("<bad"), text.find("\"<raw"))) != text.npos;) {
    const bool raw = text[at] == '"';
    // A raw marker goes together with its quotes, which leaves a bare number. For "<raw8>" in
    // quotes, 8 characters long, the name starts at 5 and has 8 - 7 = 1 character; for <bad3>, 6
    // long, it starts at 4 and has 6 - 5 = 1.
    const std::size_t end = text.find('>', at) + (raw ? 2 : 1);
    const std::string name = text.substr(at + (raw ? 5 : 4), end - at - (raw ? 7 : 5));
    text.replace(at, end - at, bytes.at(name));
    offsets[name] = at;
  }
  // Write lays down the films and a sound catalogue.json, whose text is then replaced. The other
  // order would undo the damage.
  sources.fallback = catalogue.Write(folder / "films").native();
  ReplaceFile(folder / "films" / "catalogue.json", text);
  Launch();

  EXPECT_THAT(Loader().availableIds, ElementsAre(1, 2));
  EXPECT_EQ(Loader().getContentForId(1)->creditStartTime, 0);
  EXPECT_THAT(Loader().GetCategories()->display, ElementsAre(6, -1));
  // The table's text serves as the format at run time, hence `fmt::runtime`. The offset goes in
  // for "{}", and exactly one line must hold both the place and the problem.
  const auto warned = [&](const std::string& place, const std::string& problem,
                          const std::string& name) {
    const std::string said = fmt::format(fmt::runtime(problem), offsets.at(name));
    EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr(place), HasSubstr(said))).Times(1)) << said;
  };
  // Films are numbered from 1 in the order of the list, and film 1 stands first, so row 0 is film
  // number 2.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    warned(fmt::format("film number {} (", i + 2), cases[i].problem, std::to_string(i));
  warned("category number 1 (", "\"title\" is not UTF-8 at byte offset {};", "C");
  warned("catalogue.json: ", "\"configuration.note\" is not UTF-8 at byte offset {};", "K");
  warned("catalogue.json: ", "\"version\" holds 1e309 at byte offset {}", "N");
}

// Of several values under one key the last counts, and what stands in the earlier ones must not be
// reported, not even a fault or another repeat inside them.
TEST_F(ContentPluginTest, ARepeatedKeyIsWarnedOfOnceWhereItStandsAndItsLastValueIsRead) {
  // Each "zz_" key becomes a repeat of the key before it, once the catalogue is written, and so
  // does each "aaa_" key of the key after it.
  catalogue.Add(1).patch = R"({"byline": "One", "zz_byline": "Two", "description": "<bad>"})";
  // Splits the list in two: film 1 ends the first "films", and a second "films" opens with film 2.
  // That makes film 3 number 2 of the list that is read.
  catalogue.Add(2).patch = R"({"aaa_split": 1})";
  // Gives film 3 three titles in the end, which still make one warning. The repeated priority lies
  // inside the first "ext", which the second, empty one replaces, so it goes unmentioned.
  catalogue.Add(3).patch = R"({"zz_title": "First", "zz_title_": "Last",
    "ext": {"priority": 1, "zz_priority": 2}, "zz_ext": {}})";
  // The marked value will stand first under "categories" and be passed over, with its repeated
  // display and its bad byte. The value that counts has a repeated display of its own, which is
  // reported.
  catalogue.patch = R"({"categories": {"display": [1], "zz_display": [-1, 1],
    "categories": [{"id": 1, "title": "All", "content_ids": [2, 3]}]},
    "aaa_categories": {"display": [9], "zz_display": [8], "title": "<bad>"}})";
  std::string text = catalogue.Json();
  // The closing quote is part of each key, so "zz_title" does not also match the start of
  // "zz_title_".
  for (const auto& [from, to] : {std::pair{R"(},{"aaa_split":1,)", R"(}],"films":[{)"},
                                 {"<bad>", "\xFF"},
                                 {"\"zz_byline\"", "\"byline\""},
                                 {"\"zz_title_\"", "\"title\""},
                                 {"\"zz_title\"", "\"title\""},
                                 {"\"zz_priority\"", "\"priority\""},
                                 {"\"zz_ext\"", "\"ext\""},
                                 {"\"zz_display\"", "\"display\""},
                                 {"\"aaa_categories\"", "\"categories\""}}) {
    // Without this a marker that the writer spelt differently would leave the text sound, and the
    // checks that count no warnings would prove nothing.
    ASSERT_NE(text.find(from), text.npos) << from;
    text = ReplaceAll(text, from, to);
  }
  sources.fallback = catalogue.Write(folder / "films").native();
  ReplaceFile(folder / "films" / "catalogue.json", text);
  Launch();

  EXPECT_THAT(Loader().availableIds, ElementsAre(2, 3)) << "the films of the last list";
  EXPECT_EQ(Loader().GetTitle(3), "Last");
  EXPECT_THAT(Loader().GetCategories()->display, ElementsAre(-1, 1));
  const auto warned = [&](const std::string& place, const std::string& key, std::size_t offset) {
    const std::string said = fmt::format(
        "{}\"{}\" is repeated, and only its last value, at byte offset {}, is read; write each "
        "key once",
        place, key, offset);
    EXPECT_EQ(log.Count(said), 1) << said;
  };
  // The value starts straight after the colon, as the catalogue is written without spaces. This
  // finds the last such key in the whole text, so it suits keys whose last occurrence is the one
  // in question.
  const auto lastValueOf = [&](const std::string& key) {
    const std::string written = fmt::format("\"{}\":", key);
    return text.rfind(written) + written.size();
  };
  warned("catalogue.json: ", "films", lastValueOf("films"));
  warned("catalogue.json: in film number 2 (\"Last\"), ", "title", lastValueOf("title"));
  warned("catalogue.json: in film number 2 (\"Last\"), ", "ext", lastValueOf("ext"));
  // `lastValueOf` would find the inner list, which is called "categories" too. The value wanted is
  // the object around it, so its opening brace is searched for.
  warned("catalogue.json: ", "categories", text.rfind(R"({"categories":[)"));
  warned("catalogue.json: ", "categories.display", lastValueOf("display"));
  EXPECT_EQ(log.Count("is repeated"), 5) << "nothing of the values left behind";
  EXPECT_EQ(log.Count("is not UTF-8"), 0) << "nothing of the values left behind";
  EXPECT_EQ(log.Count("is left out"), 0);
}

// The catalogue names a real local file, an encoded climb out of its folder and a path that leaves
// the root. All of them must turn into addresses on the server that sent the catalogue.
TEST_F(ContentPluginTest, PathsInARemoteCatalogueStayOnItsServer) {
  const std::string secret = folder.Write("outside/secret.png", Picture("secret"));
  TestFilm& film = catalogue.Add(1);
  film.patch = fmt::format(R"({{"str_id": "../x", "media": {{"thumbnail": "{}",
    "stills": ["a/..%2F..%2Foutside%2Fstill.png|/etc/passwd"],
    "video": {{"url": "../../../outside/film.mp4"}}}}}})",
                           secret);
  // Steps above the root of an address are dropped, so ../../../outside/film.mp4 arrives here.
  server.Put("/outside/film.mp4", film.video);
  PublishAndLaunch();

  const std::string still = Loader().Get360StaticImages(1).value();
  EXPECT_THAT(still, testing::StartsWith(server.Url("/a/")));
  // The address ends in a name made of hexadecimal digits, with nothing of the "|/etc/passwd" that
  // the catalogue wrote.
  EXPECT_THAT(still, testing::MatchesRegex(".*/still-[0-9a-f]+"));
  ASSERT_EQ(Download(1), "Downloaded");
  EXPECT_TRUE(Plays(film));
  // The path of the local file was asked of the server, as an ordinary path there.
  EXPECT_FALSE(server.Requests(secret).empty());
  engine.reset();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    // The secret itself lies below `home`, where the test put it, so it is passed over. No other
    // file may hold its bytes, which would show that it had been copied.
    if (!entry.is_regular_file() || entry.path() == secret) continue;
    EXPECT_TRUE(IsInside(entry, home / "data") || IsInside(entry, home / "cache")) << entry;
    EXPECT_NE(ReadFile(entry), Picture("secret")) << entry;
  }
}

// Film 20's picture is held back after one byte. The launch must not wait for it, and whoever
// already holds the texture must see the real picture once it comes.
TEST_F(ContentPluginTest, ALateThumbnailReachesItsTextureAndIsFetchedOnlyOnce) {
  for (int id = 1; id <= 20; ++id) catalogue.Add(id).thumbnail = Picture(std::to_string(id));
  const TestFilm& late = catalogue.films.back();
  server.Inject(late.ThumbnailPath(), {.stallAfter = 1});
  PublishAndLaunch();

  const std::string path = Loader().getContentForId(20)->imagesDict[ImageType::MAIN];
  const TexturePtr texture = Loader().getImage(20, ImageType::MAIN);
  ASSERT_TRUE(texture);
  EXPECT_THAT(ReadFile(path).value(), HasSubstr("IHDR")) << "the plain picture";
  // Waits for the request first, so that the release meets a transfer that has begun.
  ASSERT_TRUE(WaitUntil([&] { return !server.Requests(late.ThumbnailPath()).empty(); }));
  server.Release();
  // The texture handed out earlier is the one that changes. A caller need not ask for it again.
  ASSERT_TRUE(WaitUntil([&] { return texture->Version() > 0; }));
  EXPECT_EQ(ReadFile(path), late.thumbnail);

  // The second launch must find the picture on disk, so the number of requests stays at 1.
  Launch();
  EXPECT_EQ(server.Requests(late.ThumbnailPath()).size(), 1u);
}

TEST_F(ContentPluginTest, AThumbnailThatCannotBeShownIsNamedByItsFilm) {
  catalogue.Add(7).thumbnail = Picture("that is cut short");
  PublishAndLaunch();
  Provide<PictureDecoder, DesktopPictureDecoder>();
  // Kept under a hashed name, which would tell a person nothing.
  const std::string path = Loader().getContentForId(7)->imagesDict[ImageType::MAIN];
  // The path is a link while the plain picture stands in. Asking for the image before the fetched
  // file has taken its place would judge the wrong picture.
  ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::is_symlink(path); }));
  EXPECT_FALSE(Loader().getImage(7, ImageType::MAIN)->Pixels());
  EXPECT_EQ(log.Count(fmt::format("the picture of film 7 ({}) cannot be shown: it must be a sound "
                                  "JPEG or PNG",
                                  path)),
            1);
}

// Four films lie in the app's own folder, two of them without a usable video. Those two are left
// out, while a bad thumbnail costs film 53 its picture and nothing more.
TEST_F(ContentPluginTest, SideloadedFilmsPlayInPlaceAndAreNeverDeleted) {
  catalogue.Add(1);
  TestCatalogue own;
  AddSound(own.Add(50));
  own.Add(51).patch = R"({"media": {"video": {"url": "missing.mp4"}}})";
  own.Add(52).patch = R"({"media": {"video": {"url": "pipe.mp4"}}})";
  own.Add(53).patch = R"({"media": {"thumbnail": "pipe.png"}})";
  const std::filesystem::path sideload = home / "data" / "sideload";
  own.Write(sideload);
  // Opening a pipe that has no writer blocks, so this test would hang if a file were opened before
  // its kind was checked. The pipes come after Write, which makes the folder.
  mkfifo((sideload / "pipe.mp4").c_str(), 0600);
  mkfifo((sideload / "pipe.png").c_str(), 0600);
  PublishAndLaunch();
  EXPECT_THAT(Loader().GetCategoryData(Categories::ALL), ElementsAre(1, 50, 53));
  EXPECT_THAT(Loader().GetCategoryData(Categories::DOWNLOADS), ElementsAre(50, 53));
  EXPECT_TRUE(Loader().isSideloaded(50) && Loader().isLocal(50) && Plays(own.films[0]));
  Reload();
  EXPECT_EQ(
      log.Count("film 51 is left out: " + (sideload / "missing.mp4").native() + " does not exist"),
      1)
      << "however often it is read";
  EXPECT_EQ(log.Count("film 52 is left out: " + (sideload / "pipe.mp4").native() +
                      " is a named pipe, not a file"),
            1);
  EXPECT_EQ(log.Count("film 53 has only a plain thumbnail: " + (sideload / "pipe.png").native() +
                      " is a named pipe, not a file"),
            1);

  // Deleting takes the film out of the running app but leaves its files alone, so the next launch
  // finds and plays it again.
  Loader().DeleteContent(50);
  ASSERT_TRUE(RunUntil([] { return !Loader().getContentForId(50); }));
  Launch();
  EXPECT_TRUE(Plays(own.films[0]));

  std::filesystem::remove(sideload / "catalogue.json");
  mkfifo((sideload / "catalogue.json").c_str(), 0600);
  Reload();
  EXPECT_EQ(log.Count("catalogue.json is a named pipe, not a file"), 1);
}

// Both catalogues have a film with the id 1, so a download kept by id alone would be mistaken for
// the other's.
TEST_F(ContentPluginTest, EnvironmentsChooseTheCatalogueAndKeepTheirDownloadsApart) {
  const TestFilm& released = catalogue.Add(1);
  TestCatalogue draft;
  draft.Add(1, 2000).title = "Draft";
  // The folder's name holds a space, "#", "%" and accented letters, which mean something else or
  // need escaping in an address. The path has to come through intact.
  sources.environments[CMSInterface::DEVELOPMENT] = draft.Write(folder / "my #1 films, 100% été");
  PublishAndLaunch();
  ASSERT_EQ(Download(1), "Downloaded");
  ASSERT_TRUE(RunUntil([] { return Loader().isLocal(1); }));

  ContentManager& choices = Service<ContentManager>::Get();
  choices.setCMSEnvironmentPref(CMSInterface::DEVELOPMENT);
  Reload();
  EXPECT_EQ(Loader().GetTitle(1), "Draft");
  // Film 1 was downloaded under the release environment, which must not show here.
  EXPECT_EQ(DownloadStateCache::Instance->GetCachedDownloadState(1), State::NotDownloaded);
  EXPECT_TRUE(Plays(draft.films[0])) << "in place";
  EXPECT_EQ(Download(1), "Downloaded");
  EXPECT_TRUE(Plays(draft.films[0]));

  choices.setCMSEnvironmentPref(CMSInterface::RELEASE);
  choices.setCountryQAPref("FR");
  choices.setPartnerIdPref("a&b=c");
  choices.setUnlistedAllowedPref(false);
  Launch();
  EXPECT_TRUE(Plays(released));
  // The partner's "&" and "=" are written as %26 and %3d. Left bare, they would split the value
  // into partner=a and a second parameter b=c.
  EXPECT_EQ(server.Requests("/catalogue.json").back().target,
            "/catalogue.json?country=FR&partner=a%26b%3dc&unlisted=false");
}

// The first launch has to keep a copy, since the server is stopped before the configuration is
// asked for. A start time of 0 still makes an entry for film 7.
TEST_F(ContentPluginTest, TheConfigurationIsAnsweredOfflineToo) {
  catalogue.patch = R"({"configuration": {"contentConfiguration": [{"id": 7, "startTime": 0}]}})";
  PublishAndLaunch();
  server.Stop();
  Launch();
  Loader().FetchConfigurationData();
  ASSERT_TRUE(WaitUntil([] { return Loader().mConfiguration() != nullptr; }));
  EXPECT_TRUE(Loader().mConfiguration()->startTimes.contains(7));
}

TEST_F(ContentPluginTest, ASingleFileArrivesWholeOrNotAtAllAndNeverHoldsUpQuitting) {
  catalogue.Add(1).still = Picture("still");
  PublishAndLaunch();
  const std::string url = Loader().Get360StaticImages(1).value();
  const std::string path = catalogue.films[0].StillPath();
  HttpManager& http = Service<HttpManager>::Get();
  // The fault is used up by one request, so the same call succeeds the second time. After the
  // first, the five bytes that came must not stand under the target's name.
  server.Inject(path, {.cutAfter = 5});
  http.downloadFile(url, folder / "still");
  EXPECT_FALSE(exists(folder / "still"));
  http.downloadFile(url, folder / "still");
  EXPECT_EQ(ReadFile(folder / "still"), Picture("still"));

  server.Inject(path, {.stallAfter = 5});
  std::jthread worker([&] { http.downloadFile(url, folder / "other"); });
  // The third request, after the two downloads above, shows that the worker is in mid-transfer
  // when the app quits.
  ASSERT_TRUE(WaitUntil([&] { return server.Requests(path).size() == 3; }));
  Application::Quit();
  // Quitting has to end the stalled transfer, or this join would wait on it.
  worker.join();
  EXPECT_FALSE(exists(folder / "other"));
  EXPECT_EQ(log.Count("nothing came"), 0);
}

TEST_F(ContentPluginTest, AStillIsJudgedByItsProgressAndNotByItsTime) {
  // At 500 bytes a second this takes 62 s, longer than any limit on the whole would allow.
  const std::string slow = Picture(std::string(31'000, 'x'));
  catalogue.Add(1).still = slow;
  PublishAndLaunch();
  const std::string url = Loader().Get360StaticImages(1).value();
  // 50 bytes every 100 ms are 500 a second. The fault is injected for two requests, so that the
  // preview and the download's copy are both slow.
  server.Inject(catalogue.films[0].StillPath(), {.trickle = 100ms, .trickleBytes = 50}, 2);

  // The preview's fetch and the download's own copy, at the same time.
  std::jthread preview([&] { Service<HttpManager>::Get().downloadFile(url, folder / "preview"); });
  events.lines.clear();
  Loader().DownloadContent(1);
  // Looks for the whole still by its content, among the files kept for film 1, so a piece of it
  // does not count.
  const auto stillKept = [&] {
    return std::ranges::any_of(FilesOf(1),
                               [&](const auto& file) { return ReadFile(file) == slow; });
  };
  // Longer than one wait.
  ASSERT_TRUE(RunUntil(stillKept) || RunUntil(stillKept));
  EXPECT_EQ(AwaitEnd(1), "Downloaded");
  preview.join();
  EXPECT_EQ(ReadFile(folder / "preview"), slow);
}

}  // namespace
}  // namespace tolm
