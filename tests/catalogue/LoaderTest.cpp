/*
 * Checks the content loader over fake plug-ins: how it turns feeds and category lists into
 * records, which source it asks for, and whom it tells. Tests set the fake's answers, build the
 * objects and then push feeds through the listener that the loader registered. A feed takes effect
 * some frames later, so tests wait for the update count to rise before they look at the loader.
 */
#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "platform/host/BuildConfig.h"
#include "shell/qa/AndroidStagingManager.h"
#include "shell/text/LanguageManager.h"
#include "support/EngineTest.h"
#include "support/FakeCatalogue.h"

namespace tolm {
namespace {

using testing::ElementsAre;

class LoaderTest : public EngineTest {
 protected:
  LoaderTest() : EngineTest({.language = "fr"}) {
    KavrinContentLoader::ContentUpdate.Subscribe(this, [this] { ++updates; });
  }

  KavrinContentLoader& Load() {
    FakeCatalogue::BuildObjects();
    AwaitUpdate();
    return *KavrinContentLoader::Instance;
  }

  // Counts from the moment of the call: an update that ran earlier is not seen, so this must
  // directly follow whatever triggers one.
  void AwaitUpdate() {
    ASSERT_TRUE(RunUntil([this, before = updates] { return updates > before; }));
  }

  FakeCatalogue fake;
  int updates = 0;
};

TEST_F(LoaderTest, PublishesEachIdOnceAndAnswersFromItsRecords) {
  fake.content.answers = false;
  // Film 9 is in no feed, category 6 is not displayed and category 8 is displayed without an
  // entry; none of them may show in the answers.
  fake.content.categories = R"({"display": [2, -1, 8], "categories": [
    {"id": 2, "title": "Sea", "localizedTitle": "Mer", "content_ids": [5, 3, 5, 9]},
    {"id": 6, "title": "Hidden"}]})";
  fake.downloads.queue = {3, 9};
  SceneObject::Create("Languages").Add<LanguageManager>();
  FakeCatalogue::BuildObjects();
  // Superseded before an update is awaited, so film 1 must not show up below.
  fake.content.listener->onContentUpdated(R"([{"id": 1}])");
  fake.content.listener->onContentUpdated(R"([{"id": 5, "title": "First", "short_name": "x"},
    {"id": 3, "str_id": "x", "content_location": "sideloaded"}, {"id": 5, "title": "Second"}])");
  AwaitUpdate();
  ASSERT_TRUE(RunUntil(LanguageManager::IsReady));

  KavrinContentLoader& loader = *KavrinContentLoader::Instance;
  EXPECT_THAT(loader.availableIds, ElementsAre(5, 3));
  EXPECT_EQ(loader.GetTitle(5), "First");
  // Both films match x, 5 by its short_name and 3 by its str_id; film 5, earlier in the feed, is
  // the expected answer.
  EXPECT_EQ(loader.getContentForId("x")->id, 5);
  EXPECT_FALSE(loader.getContentForId(""));
  EXPECT_EQ(loader.GetTrackingIdList({3, 5}), "x,5_NOT_CONVERTED");
  EXPECT_TRUE(loader.isSideloaded(3));
  EXPECT_THAT(loader.GetCategoryData(2), ElementsAre(5, 3));
  EXPECT_THAT(loader.GetCategoryData(Categories::DOWNLOADS), ElementsAre(3));
  EXPECT_EQ(loader.GetCategoriesTitle(2, true), "Mer");
  EXPECT_EQ(loader.GetCategoriesTitle(2, false), "Sea");
  EXPECT_EQ(loader.GetCategoriesTitle(-1, true), "Téléchargements");
  EXPECT_EQ(loader.GetCategoriesTitle(-1, false), "Downloads");
  EXPECT_EQ(loader.GetCategoriesTitle(6, true) + loader.GetCategoriesTitle(8, true), "");
}

TEST_F(LoaderTest, AnUnreadableFeedOrCategoryListIsLoggedOnceAndTheLastOneStays) {
  fake.content.AddFilms(2);
  KavrinContentLoader& loader = Load();
  const CategoriesPtr before = loader.GetCategories();

  fake.content.categories = "{";
  fake.content.Deliver();
  AwaitUpdate();
  // Extra frames, in which a list that was read over and over would be logged again.
  RunFrames(20);
  EXPECT_EQ(log.Count("category list cannot be read"), 1);
  EXPECT_EQ(loader.GetCategories(), before);

  fake.content.listener->onContentUpdated("[{");
  ASSERT_TRUE(RunUntil([&] { return log.Count("feed cannot be read") == 1; }));
  // One update comes from Load and one from the feed with the bad category list; the unreadable
  // feed adds none.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(loader.MContent.size(), 2u);
}

TEST_F(LoaderTest, ACatalogueThatTakesLongerNeverReplacesANewerOne) {
  KavrinContentLoader& loader = Load();
  std::vector<DisplayContentPtr> older;
  for (int id = 1; id <= 200'000; ++id) older.push_back(std::make_shared<DisplayContent>());
  for (int id = 1; id <= std::ssize(older); ++id) older[id - 1]->id = id;
  // Watches the older catalogue without keeping it alive; the vector is moved away below, so this
  // expires once the loader lets go.
  const std::weak_ptr<DisplayContent> lastOfOlder = older.back();
  const auto newer = std::make_shared<DisplayContent>();
  newer->id = 7;

  loader.onContentUpdate(std::move(older));
  loader.onContentUpdate({newer});
  // Either the older catalogue is let go or, wrongly, it is put in place.
  ASSERT_TRUE(RunUntil([&] { return lastOfOlder.expired() || loader.MContent.size() > 1; }));
  EXPECT_THAT(loader.availableIds, ElementsAre(7));

  // The same through the content plug-in, whose feeds are read on workers in turn.
  std::string longer = "[";
  for (int id = 1; id <= 200'000; ++id) longer += fmt::format(R"({{"id": {}}},)", id);
  // Overwrites the comma after the last film, which would make the feed invalid JSON.
  longer.back() = ']';
  fake.content.listener->onContentUpdated(longer);
  RunFrames(1);
  fake.content.listener->onContentUpdated(R"([{"id": 8}])");
  ASSERT_TRUE(RunUntil(
      [&] { return log.Count("a catalogue feed is dropped") > 0 || loader.MContent.size() > 1; }));
  EXPECT_TRUE(RunUntil([&] { return loader.availableIds == std::vector{8}; }));
}

TEST_F(LoaderTest, AnEmptyFeedPublishesNoFilmsAndAnUnknownSourceIsNone) {
  fake.content.AddFilms(2);
  KavrinContentLoader& loader = Load();
  fake.content.listener->onContentUpdated("");
  AwaitUpdate();
  EXPECT_TRUE(loader.MContent.empty() && loader.availableIds.empty());

  // Case matters: LOCAL_ONLY is recognised in the next test, local_only is not.
  for (const char* name : {"local_only", "", "ELSEWHERE"}) {
    fake.content.loadingType = name;
    EXPECT_EQ(loader.GetContentLoadingType(), LoadingType::NONE) << name;
  }
}

TEST_F(LoaderTest, AReloadEmptiesTheCatalogueAndAsksForTheRightSource) {
  // Must be set before Load, since the plug-in is told of it while the loader starts.
  Provide<BuildConfig, BuildConfig>().CONTENT_QA = true;
  fake.content.AddFilms(1);
  fake.content.loadingType = "LOCAL_ONLY";
  KavrinContentLoader& loader = Load();
  EXPECT_TRUE(fake.content.qa);
  EXPECT_THAT(fake.content.reloads, ElementsAre(true, false));
  EXPECT_EQ(fake.content.platform, "DAYDREAM");
  EXPECT_EQ(fake.content.requestedType, "ONLINE");
  EXPECT_EQ(loader.GetContentLoadingType(), LoadingType::LOCAL_ONLY);

  loader.SetJSONMode(TolmJsonURLModes::RELEASE_NONETWORK);
  EXPECT_EQ(fake.content.requestedType, "SIDELOADED");
  // This preference outranks the mode, which is still RELEASE_NONETWORK.
  AndroidStagingManager::PutPrefsBoolean("staging", true);
  loader.ReloadAllContent(true);
  EXPECT_EQ(fake.content.requestedType, "STAGING");
  // Checked without waiting for an answer: the records are gone at once, while availableIds and
  // lastLoadState still hold their earlier values.
  EXPECT_FALSE(loader.getContentForId(1));
  EXPECT_THAT(loader.availableIds, ElementsAre(1));
  EXPECT_EQ(loader.GetContentLoadingType(), LoadingType::NONE);
  EXPECT_EQ(loader.lastLoadState, LoadingType::LOCAL_ONLY);
}

TEST_F(LoaderTest, ListenersHearOfDeletionsAndConfigurationsUntilTheyLeave) {
  fake.content.AddFilms(2);
  KavrinContentLoader& loader = Load();
  std::vector<std::string> heard;
  const auto listener = std::make_shared<KavrinContentLoader::Listener>();
  listener->Del_OnConfigurationUpdated = [&](const auto& config) {
    heard.push_back(config ? "configured" : "unconfigured");
  };
  listener->Del_OnContentUpdated = [&](const auto& ids) {
    heard.push_back(fmt::format("{} films", ids.size()));
    // The listener leaves from inside its own callback, so the loader must bear a removal while it
    // is calling; the second deletion then goes unheard.
    loader.RemoveListener(listener);
  };
  loader.AddListener(listener);

  loader.FetchConfigurationData();
  fake.content.configuration = "{}";
  loader.FetchConfigurationData();
  loader.DeleteContent(1);
  loader.DeleteContent(2);
  EXPECT_THAT(heard, ElementsAre("unconfigured", "configured", "2 films"));
  EXPECT_TRUE(loader.mConfiguration());
  // One from Load and one for each deletion; the configurations add none.
  EXPECT_EQ(updates, 3);
}

TEST_F(LoaderTest, ThePluginsTextsAndReadinessArePassedOn) {
  // The space and the plus sign are accepted and give 3, 1, 2, while the empty part in the second
  // film's text voids its whole list.
  fake.content.films = {{.id = 1, .stills = "a|b", .versions = "3, +1,2"},
                        {.id = 2, .versions = "1,,2"}};
  fake.downloads.lackingSound = {2};
  KavrinContentLoader& loader = Load();
  EXPECT_EQ(loader.Get360StaticImages(1), "a");
  EXPECT_FALSE(loader.Get360StaticImages(2));
  EXPECT_THAT(loader.getLocalContentVersionInfo(1), ElementsAre(3, 1, 2));
  EXPECT_THAT(loader.getLocalContentVersionInfo(2), ElementsAre());

  std::vector<int> ready;
  DownloaderGlobals::Del_OnStreamReady.Subscribe(this, [&](int id) { ready.push_back(id); });
  EXPECT_TRUE(loader.PrepareStreaming(1));
  EXPECT_FALSE(loader.PrepareStreaming(2));
  EXPECT_THAT(ready, ElementsAre(1));
}

TEST_F(LoaderTest, AMissingImageIsRememberedUntilTheNextReload) {
  KavrinContentLoader& loader = Load();
  EXPECT_TRUE(loader.getImage(99, ImageType::MAIN));
  EXPECT_FALSE(loader.loadImage(folder / "late.png"));
  folder.Write("late.png", "picture");
  // The file exists by now, but the miss was remembered, so the loader does not find it until a
  // reload forgets that.
  EXPECT_FALSE(loader.loadImage(folder / "late.png"));
  loader.ReloadAllContent(false);
  EXPECT_TRUE(loader.loadImage(folder / "late.png"));
}

}  // namespace
}  // namespace tolm
