/*
 * Checks how the catalogue's JSON becomes films, categories and a configuration, and what each
 * reader does with odd input. Film and category readers throw on text they cannot accept, while
 * the configuration reader answers with nothing. Reading categories also sets the shared id
 * Categories::ALL, which outlives the list it came from.
 */
#include "catalogue/records/Categories.h"
#include "catalogue/records/Configuration.h"
#include "catalogue/records/DisplayContent.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::Pair;
using RecordsTest = EngineTest;

TEST_F(RecordsTest, AFilmTakesItsKeysAndDefaultsTheRest) {
  const auto films = DisplayContent::DeserializeArray(R"([
    {"id": 42},
    {"id": "7", "str_id": "reef", "title": "Reef", "byline": null, "content_filesize": 12,
     "warnings": ["Sharks", "Depth"], "credit_start_time": 1.5, "local_flag": true, "other": {},
     "ext": {"stream_available": false}}])");
  ASSERT_EQ(films.size(), 2u);
  EXPECT_EQ(films[0]->GetTrackingId(), "42_NOT_CONVERTED");
  EXPECT_EQ(films[0]->playback, "concurrent");
  // Without ext the field stays empty, and Ext() answers with defaults under which streaming is
  // available.
  EXPECT_FALSE(films[0]->ext);
  EXPECT_TRUE(films[0]->Ext().StreamingAvailable);
  EXPECT_FALSE(films[0]->isExplicit());

  EXPECT_EQ(films[1]->id, 7);
  EXPECT_EQ(films[1]->GetTrackingId(), "reef");
  EXPECT_EQ(films[1]->fileSize, "12");
  EXPECT_EQ(films[1]->contentWarning(), "Sharks");
  EXPECT_EQ(films[1]->creditStartTime, 1.5);
  EXPECT_TRUE(films[1]->isLocal && films[1]->Ext().DownloadAvailable);
  EXPECT_FALSE(films[1]->Ext().StreamingAvailable);

  // The id 3000000000 is above 2,147,483,647, the largest 32-bit int. A null fails for local_flag,
  // though byline accepts it above.
  for (const char* feed : {"null", "[1]", R"([{"id": "x"}])", R"([{"id": 3000000000}])",
                           R"([{"local_flag": null}])", R"([{"ext": 1}])", R"([{"title": []}])"}) {
    EXPECT_ANY_THROW(DisplayContent::DeserializeArray(feed)) << feed;
  }
}

TEST_F(RecordsTest, TheMainImageIsALocalThumbnailAndAndroidsIfThereIsOne) {
  const auto thumb = [](const char* link, std::optional<std::string> platform) {
    return ContentImage{"main_thumb", link, "486x256", std::move(platform)};
  };
  const struct {
    std::vector<ContentImage> images;
    std::string kept;
    int errors = 0;
  } cases[] = {
      {{thumb("/a", "ios"), thumb("/b", "android"), thumb("/c", "android")}, "/b"},
      {{thumb("/a", "ios"), thumb("/b", "web")}, "/a"},
      {{thumb("https://x/a", "android"), thumb("/b", "android")}, "/b"},
      {{{"poster", "/a", "486x256", "android"}, {"u_main_thumb", "/b", "1x1", "android"}}, ""},
      {{thumb("http://x/a", "android")}, "", 1},
      {{thumb("/a", "android"), thumb("/b", std::nullopt)}, "", 1},
  };
  // Links that start with http are passed over; of the rest the first Android one wins, or else
  // the first of all. Having no main_thumb entry logs nothing, but one without a platform leaves
  // the film with no image, even with a usable /a ahead of it.
  for (const auto& [images, kept, errors] : cases) {
    // The log is shared by the cases, so each one looks only at the increase.
    const int before = log.Count("no main image");
    DisplayContent film;
    film.SetImages(images);
    EXPECT_EQ(film.images().empty() ? "" : film.images()[0].link, kept);
    EXPECT_EQ(log.Count("no main image") - before, errors) << kept;
  }
}

TEST_F(RecordsTest, AllKeepsTheLastIdThatAReadableListGaveIt) {
  const auto list = Categories::Deserialize(
      R"({"display": [4], "categories": [{"id": 4, "title": "aLL", "content_ids": [7]}]})");
  EXPECT_TRUE(list.CheckIfTableContains(7, 4));
  EXPECT_FALSE(list.CheckIfTableContains(8, 4) || list.CheckIfTableContains(7, 5));

  Categories::Deserialize(R"({"categories": [{"id": 5, "title": "Sea"}]})");
  EXPECT_ANY_THROW(Categories::Deserialize(R"({"display": []})"));
  // The title All at id 6 comes before the entry that makes the list fail, so ALL may change only
  // once the whole list has been read.
  EXPECT_ANY_THROW(
      Categories::Deserialize(R"({"categories": [{"id": 6, "title": "All"}, {"id": 6}]})"));
  EXPECT_EQ(Categories::ALL, 4);
}

TEST_F(RecordsTest, TheConfigurationIsReadLenientlyAndNeverThrows) {
  const auto read = Configuration::Deserialize(R"({"filterExplicitContent": true,
    "contentConfiguration": [{"id": 7.9, "startTime": "noon"}, {"startTime": {"h": 1}}]})");
  ASSERT_TRUE(read);
  // The id 7.9 is cut to 7 and a missing id becomes 0, with entries in order of id. Start times
  // stay JSON text, which is why noon keeps its quotes.
  EXPECT_THAT(read->startTimes, ElementsAre(Pair(0, R"({"h":1})"), Pair(7, R"("noon")")));
  EXPECT_TRUE(read->filterExplicitContent);
  EXPECT_TRUE(Configuration::Deserialize("{}")->startTimes.empty());

  for (const char* text : {"", "{", R"({"contentConfiguration": 1})",
                           R"({"contentConfiguration": [{"id": 1}, {"id": 1}]})"}) {
    EXPECT_FALSE(Configuration::Deserialize(text)) << text;
  }
}

}  // namespace
}  // namespace tolm
