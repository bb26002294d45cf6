#include <gmock/gmock.h>

#include "desktop/pictures/Pictures.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/PictureFile.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FilmRecipe.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

/// A real JPEG whose header claims another size. What its data leaves out decodes grey.
std::string Claiming(std::string jpeg, int width, int height) {
  const std::size_t frame = jpeg.find("\xff\xc0");
  EXPECT_NE(frame, std::string::npos) << "the encoder wrote no baseline frame";
  for (const auto& [at, value] : {std::pair{5, height}, std::pair{7, width}}) {
    jpeg[frame + at] = static_cast<char>(value >> 8);
    jpeg[frame + at + 1] = static_cast<char>(value & 0xff);
  }
  return jpeg;
}

TEST(Pictures, OneLargerThanASkyIsReadSmallerOrRefusedByItsHeader) {
  const TempFolder folder;
  const FilmRecipe still{.seconds = 0.04,
                         .picture = "color=c=red:s=16x16:r=25",
                         .sound = "",
                         .videoCodec = "mjpeg",
                         .options = "-frames:v 1 -update 1"};
  const std::string jpeg = ReadFile(still.Make(folder / "still.jpg")).value();
  struct Case {
    int width;
    int height;
    std::optional<std::pair<int, int>> read;
  };
  const Case cases[] = {
      {8192, 4096, std::pair{8192, 4096}},  // the largest sky in common use
      {16384, 16, std::pair{8192, 8}},
      {8192, 4100, std::pair{4096, 2050}},
      {65000, 65000, std::nullopt},
  };
  DesktopPictureDecoder decoder;
  for (const auto& [width, height, read] : cases) {
    const LogCapture log;
    const auto bitmap = decoder.Decode(Claiming(jpeg, width, height));
    ASSERT_EQ(bitmap.has_value(), read.has_value()) << width << "x" << height;
    if (bitmap) {
      EXPECT_EQ(std::pair(bitmap->width, bitmap->height), *read);
      EXPECT_EQ(bitmap->pixels.size(), std::size_t{4} * read->first * read->second);
    } else {
      EXPECT_EQ(log.Count("a picture was refused: it is 65000x65000, and a picture may have at "
                          "most 8192 pixels a side and 33554432 in all (8192x4096)"),
                1);
    }
  }

  const LogCapture log;
  EXPECT_FALSE(decoder.Decode(PlainPicture({}, 20'000, 1)));
  EXPECT_EQ(log.Count("it is 20000x1, and a picture may have at most 8192 pixels a side"), 1);
}

using PictureFiles = EngineTest;

TEST_F(PictureFiles, OneLargerThanAnyPictureMayBeIsRefusedWithoutBeingRead) {
  Provide<PictureDecoder, DesktopPictureDecoder>();
  // Sparse, so that they cost nothing on the disk; read whole, the first would not fit in memory.
  const auto huge = folder / "huge.jpg";
  const auto justOver = folder / "over.png";
  std::filesystem::resize_file(folder.Write(huge, ""), std::uintmax_t{1} << 40);
  std::filesystem::resize_file(folder.Write(justOver, ""), kMostPictureBytes + 1);
  const auto plain = folder.Write("plain.png", PlainPicture({1, 2, 3}));

  EXPECT_FALSE(Texture::FromFile(huge)->Pixels());
  EXPECT_EQ(log.Count(fmt::format("the picture {} cannot be shown: it has 1099511627776 bytes, "
                                  "and a picture may have at most 67108864; make it smaller",
                                  huge.native())),
            1);
  EXPECT_FALSE(Texture::FromFile(justOver)->Pixels());
  EXPECT_EQ(log.Count("it has 67108865 bytes"), 1);
  EXPECT_TRUE(Texture::FromFile(plain)->Pixels());
}

}  // namespace
}  // namespace tolm
