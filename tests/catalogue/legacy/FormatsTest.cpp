#include "catalogue/legacy/OlderFilms.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/records/Dates.h"
#include "catalogue/legacy/records/FormatJson.h"
#include "catalogue/legacy/records/VideoData.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/PreferenceStore.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using OlderFormatsTest = EngineTest;

std::vector<int> Ids(const TOLM_JSONDATA& document) {
  std::vector<int> ids;
  for (const auto& record : document.videoData) ids.push_back(record->id);
  return ids;
}

std::string Film10(int id, const std::string& more = "") {
  return fmt::format(R"({{"id": {}, "title": "Reef", "creator": "Ann",
      "ext": {{"stream_available": true}},
      "video": [{{"streaming_video": "v.mp4", "streaming_video_format": "mono"}}],
      "images": [{{"name": "detail", "url": "d.jpg"}}, {{"name": "thumbnail", "url": "t.jpg"}}]
      {}{}}})",
                     id, more.empty() ? "" : ",", more);
}

TEST_F(OlderFormatsTest, BothFormatsDropTheSameFilms) {
  Preferences().SetString("5_banned", "2999-01-01T10:00:00Z");
  Preferences().SetString("6_banned", "2001-01-01 10:00");
  Preferences().SetString("7_banned", "soon");
  const std::vector<std::string> patches = {R"("ext": {"region_whitelist": ["US", "FR"]})",
                                            R"("ext": {"region_whitelist": ["US"]})",
                                            R"("ext": {"region_blacklist": ["FR"]})",
                                            R"("title": "")",
                                            "",
                                            "",
                                            "",
                                            R"("ext": null)",
                                            R"("images": null)"};
  std::vector<std::string> newer = {"null"};
  std::vector<std::string> older = {"null",
                                    Film10(20, R"("ext": {"platform_blacklist": ["DAYDREAM"]})"),
                                    Film10(21, R"("video": [])"), Film10(22, R"("images": [])")};
  for (int id = 1; const std::string& patch : patches) {
    newer.push_back(OlderFilm(id, patch));
    older.push_back(Film10(id++, patch));
  }
  auto root = TOLM_JSON::Parse<TOLM_JSON_1_0::TOLM_JSONROOT>(OlderCatalogue(older)).value();
  EXPECT_THROW(TOLM_JSONDATA().INIT_1_0(root, true), std::runtime_error);
  root.announcement.emplace();

  for (const auto& [region, ids] : {std::pair{"FR", std::vector{1, 6}}, {"", {1, 2, 3, 6}}}) {
    TolmCaching2::Region = region;
    TOLM_JSONDATA one;
    TOLM_JSONDATA other;
    ASSERT_TRUE(one.Deserialize(OlderCatalogue(newer), true));
    other.INIT_1_0(root, true);
    EXPECT_EQ(Ids(one), ids);
    EXPECT_EQ(Ids(other), ids);
  }
  EXPECT_EQ(log.Count("ERROR FOR ID 8: \"ext\""), 2);
}

TEST_F(OlderFormatsTest, BrokenDocumentsFail) {
  EXPECT_FALSE(TOLM_JSONDATA().Deserialize("null", true));
  EXPECT_TRUE(TOLM_JSONDATA().Deserialize("{}", true));
  for (const char* text : {"<html>", "[]", R"({"content": null})", R"({"content": 3})",
                           R"({"content": [{"id": "x"}]})"}) {
    EXPECT_ANY_THROW(TOLM_JSONDATA().Deserialize(text, true)) << text;
  }
  EXPECT_ANY_THROW(TOLM_VIDEODATA().InitJSON("null", false));
}

TEST_F(OlderFormatsTest, Format11IsReadBackAsWritten) {
  TOLM_VIDEODATA film;
  ASSERT_TRUE(film.InitJSON(OlderFilm(3, R"("author": "Zoë", "coming_soon_badge": "soon",
      "audio_sample_rate": 44100,
      "cameras": [{"video": "v", "audio": ["a", "b", "c", "d"], "streaming": {"video_mono": "m"}}],
      "images": [{"type": "u_thumb_main", "link": "u"}, {"type": "ac_thumb_main", "link": "main"},
                 {"type": "ac_thumb_detail", "link": "detail"}])"),
                            false));
  const VideoData view(std::make_shared<TOLM_VIDEODATA>(film));
  EXPECT_THAT((std::vector{view.Author(), view.Thumbnail(), view.Splash(), view.Timer_color()}),
              ElementsAre("Zoë", "main", "detail", "#FFFFFF"));
  TOLM_VIDEODATA again;
  ASSERT_TRUE(again.InitJSON(film.ToJSONString(false), false));
  EXPECT_TRUE(again == film);

  film.audio->back() = "";
  EXPECT_THAT(film.ToJSONString(false),
              AllOf(HasSubstr(R"("cameras":[{"audio":null,)"), HasSubstr(R"("ext":null)")));
}

TEST_F(OlderFormatsTest, Format10IsReadBackAsWritten) {
  TOLM_JSONDATA document;
  document.INIT_1_0(
      *TOLM_JSON::Parse<TOLM_JSON_1_0::TOLM_JSONROOT>(
          R"({"announcement": {"id": 4, "buttonA": "OK", "buttonB": "NONE"}, "content": [)" +
          Film10(1) + "]}"),
      true);
  EXPECT_EQ(document.announcement_buttonA, ErrorButtonAction::OK);
  EXPECT_EQ(document.announcement_buttonB, ErrorButtonAction::None);
  TOLM_VIDEODATA& film = *document.videoData.at(0);
  EXPECT_EQ(film.author + film.warning, "Ann ");

  TOLM_VIDEODATA again;
  again.isRemoteData = true;
  ASSERT_TRUE(again.INIT_1_0(
      TOLM_JSON::Parse<TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE>(film.ToJSONString(false)), false));
  EXPECT_TRUE(again == film);
  film.local_thumbnail = "icon0.jpg";
  EXPECT_THAT(film.ToJSONString(true), HasSubstr(R"({"name":"thumbnail","url":"icon0.jpg"})"));
}

TEST_F(OlderFormatsTest, Format10KeepsALocalFilmOnlyWhenItMayBeStreamedOrDownloaded) {
  const auto film = TOLM_JSON::Parse<TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE>(
      ReplaceAll(Film10(1), R"("stream_available": true)", ""));
  EXPECT_FALSE(TOLM_VIDEODATA().INIT_1_0(film, false));
  EXPECT_TRUE(TOLM_VIDEODATA().INIT_1_0(film, true));
}

TEST_F(OlderFormatsTest, ReadsDocumentsByFieldName) {
  const auto document = TOLM_JSON::Parse<TOLM_JSONDATA>(R"({"jsonVersion": 0, "videoData":
      [{"new_release": "New", "thumbnails": [{"type": "t", "link": "l"}]}]})");
  EXPECT_EQ(document->jsonVersion, JSONVERSIONS::TOLM_JSON_1_0);
  EXPECT_EQ(document->videoData.at(0)->new_release, "New");
  EXPECT_EQ(document->videoData.at(0)->thumbnails.at(0).url, "l");
}

TEST(OlderDates, AreReadStrictly) {
  EXPECT_EQ(DateCollection::get("2018-05-01T10:00:00"), std::chrono::year(2018) / 5 / 1);
  for (const char* text : {"05/01/2018", "2018-5-1", "2018-02-30", ""}) {
    EXPECT_EQ(DateCollection::get(text), DateCollection::kMinimum) << text;
  }
  EXPECT_EQ(ParseDateTime("1970-01-01T02:00:30.5+01:00"), 3630);
}

}  // namespace
}  // namespace tolm
