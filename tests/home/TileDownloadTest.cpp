#include "home/HomeTest.h"
#include "home/grid/CanvasTileModelController.h"
#include "home/tile/CanvasTile.h"

namespace tolm {
namespace {

/// Film 1 is on the device in an older version, and its update is being fetched.
class TileDownloadTest : public HomeTest {
 protected:
  TileDownloadTest() {
    catalogue.downloads.states[1] = DownloadPlugin::ContentState::DOWNLOADED_WITH_UPDATE;
    catalogue.downloads.queue = {1};
  }
};

TEST_F(TileDownloadTest, AnUpdateBeingFetchedKeepsItsRingThroughACatalogueUpdate) {
  const CanvasTile& tile = *CanvasBasedGrid::Instance->idTileLookup.at(0)->ct;
  ASSERT_EQ(tile.ContentId(), 1);
  RunFrames(12);
  ASSERT_TRUE(tile.downloadingIcon->ActiveSelf());

  catalogue.content.Deliver();
  RunFrames(12);
  EXPECT_TRUE(tile.downloadingIcon->ActiveSelf());
}

}  // namespace
}  // namespace tolm
