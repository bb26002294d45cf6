#include "home/HomeTest.h"
#include "platform/engine/graphics/PictureFile.h"

namespace tolm {
namespace {

using PreviewTest = HomeTest;

TEST_F(PreviewTest, AStillTooLargeToBeAPictureIsRefusedAndThePageStays) {
  // Sparse, so that it costs nothing on the disk; read whole, it would not fit in memory.
  const auto still = folder.Write("still.jpg", "");
  std::filesystem::resize_file(still, std::uintmax_t{1} << 40);
  // A catalogue on this machine may name a still of its own.
  catalogue.content.url = (folder / "catalogue.json").native();
  catalogue.content.films[0].stills = still.native();

  OpenPage(1);
  ASSERT_TRUE(RunUntil([&] { return log.Count("ImageManager: Error loading image") == 1; }));
  EXPECT_EQ(log.Count("cannot be shown: it has 1099511627776 bytes"), 1);
  EXPECT_THAT(Texts(), testing::Contains("Film 1"));
}

}  // namespace
}  // namespace tolm
