/*
 * Puts the sample back end behind a real loader and checks what the loader then reports, frame by
 * frame where downloads are concerned. The fixture waits for the data to load, so the tests start
 * from a filled loader.
 */
#include "catalogue/DownloadEvents.h"
#include "catalogue/legacy/sample/KavrinContentLoaderSample.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "support/EngineTest.h"
#include "support/FakeCatalogue.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::SizeIs;

class SampleTest : public EngineTest {
 protected:
  void SetUp() override {
    auto backEnd = std::make_unique<KavrinContentLoaderSample>();
    // The loader takes ownership of the back end below, so this plain pointer is kept for calling
    // it directly and is valid while the loader holds it.
    sample = backEnd.get();
    Build(
        [&](SceneObject& object) { loader = object.Add<KavrinContentLoader>(std::move(backEnd)); });
    ASSERT_TRUE(RunUntil([] { return KavrinContentLoader::HasLoadedData; }));
  }

  FakeCatalogue host;
  DownloadEvents events;
  KavrinContentLoaderSample* sample = nullptr;
  Ref<KavrinContentLoader> loader;
};

TEST_F(SampleTest, FillsTheLoader) {
  EXPECT_THAT(loader->availableIds, SizeIs(50));
  EXPECT_TRUE(loader->isLocal(3) && loader->CheckForContentUpdate(3) && loader->isRemoteData(3));
  EXPECT_FALSE(loader->isLocal(2));
  // The category is empty until GetCategories has been called; afterwards the same query gives 13
  // films.
  EXPECT_THAT(loader->GetCategoryData(10), SizeIs(0));
  EXPECT_THAT(loader->GetCategories()->display, SizeIs(8));
  EXPECT_THAT(loader->GetCategoryData(10), SizeIs(13));
  EXPECT_THAT(loader->GetCategoryData(Categories::DOWNLOADS), SizeIs(17));
  const auto pixel = [&](int id) {
    return loader->getImage(id, ImageType::MAIN)->Pixels()->pixels;
  };
  EXPECT_THAT(pixel(1), testing::ElementsAre(0, 0, 0, 255));
  EXPECT_NE(pixel(2), pixel(3));
}

TEST_F(SampleTest, ADownloadTakes101FramesAcrossACancel) {
  loader->DownloadContent(2);
  RunFrames(40);
  sample->cancelDownload(2);
  RunFrames(100);
  loader->DownloadContent(2);
  // 40 frames before the cancel and 60 here make 100, one short of the end. The 100 frames spent
  // cancelled count for nothing.
  RunFrames(60);
  EXPECT_FALSE(loader->isLocal(2));
  RunFrames();
  EXPECT_TRUE(loader->isLocal(2));
  EXPECT_THAT(events.lines, Contains("2 Downloaded").Times(1));

  loader->DeleteContent(2);
  EXPECT_FALSE(loader->isLocal(2));
  EXPECT_EQ(events.lines.back(), "2 NotDownloaded");
}

}  // namespace
}  // namespace tolm
