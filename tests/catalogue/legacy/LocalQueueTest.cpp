#include "catalogue/downloads/Downloader.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using LocalQueueTest = EngineTest;

TEST_F(LocalQueueTest, HoldsEachFilmOnceUntilItIsDownloaded) {
  Downloader& queue = Downloader::instance();
  std::vector<int> completed;
  Downloader::DownloadCompleteEvent.Subscribe(this, [&](int id) { completed.push_back(id); });

  for (const int id : {4, 9, 4}) queue.AddToDownloadQueue(id);
  EXPECT_THAT(queue.downloadQueue, ElementsAre(4, 9));
  EXPECT_EQ(log.Count("ID 4 is already in the queue"), 1);

  // Without a record in the older catalogue, a film is only noted as asked for.
  queue.AddItem(7);
  EXPECT_THAT(queue.downloadQueue, ElementsAre(4, 9));
  EXPECT_TRUE(queue.downloaded.contains(7) && !queue.GetDownloaded(7));

  queue.SetDownloaded(4);
  EXPECT_THAT(queue.downloadQueue, ElementsAre(9));
  EXPECT_TRUE(queue.GetDownloaded(4));
  EXPECT_THAT(completed, ElementsAre(4));
  queue.AddItem(4);
  EXPECT_TRUE(queue.GetDownloaded(4));
}

}  // namespace
}  // namespace tolm
