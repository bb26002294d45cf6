#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstdlib>

// Needs FILE, so it comes after <cstdio>.
#include <jpeglib.h>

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

/// A JPEG of 16x8 pixels of one colour of inks (cyan, magenta, yellow, black; 255 is full), in
/// CMYK: as Adobe's programs write it, with their marker and each ink inverted, or plainly, without
/// both.
std::string CmykJpeg(std::array<int, 4> inks, bool asAdobe) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = 16;
  jpeg.image_height = 8;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  // By default the library stores CMYK as YCCK, with Adobe's marker, as Adobe's programs do.
  if (!asAdobe) {
    jpeg_set_colorspace(&jpeg, JCS_CMYK);
    jpeg.write_Adobe_marker = FALSE;
  }
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < 16; ++x) {
    for (const int ink : inks) row.push_back(static_cast<JSAMPLE>(asAdobe ? 255 - ink : ink));
  }
  for (JSAMPROW rows = row.data(); jpeg.next_scanline < jpeg.image_height;)
    jpeg_write_scanlines(&jpeg, &rows, 1);
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string jpegFile(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return jpegFile;
}

TEST(Pictures, ACmykJpegIsShownInItsOwnColours) {
  // Full magenta and yellow make red; a quarter of black dims each light to three quarters.
  const struct {
    std::array<int, 4> inks;
    glm::ivec3 rgb;
  } colours[] = {{{0, 255, 255, 0}, {255, 0, 0}}, {{0, 128, 255, 64}, {191, 95, 0}}};
  DesktopPictureDecoder decoder;
  for (const bool asAdobe : {true, false}) {
    for (const auto& [inks, rgb] : colours) {
      SCOPED_TRACE(fmt::format("{} as Adobe: {}", fmt::join(inks, " "), asAdobe));
      const auto bitmap = decoder.Decode(CmykJpeg(inks, asAdobe), "cmyk.jpg");
      ASSERT_TRUE(bitmap);
      ASSERT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(16, 8));
      const std::uint8_t* pixel = &bitmap->pixels[4 * (3 * 16 + 5)];
      for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixel[channel], rgb[channel], 3);
      EXPECT_EQ(pixel[3], 255);
    }
  }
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
    const auto bitmap = decoder.Decode(Claiming(jpeg, width, height), "sky.jpg");
    ASSERT_EQ(bitmap.has_value(), read.has_value()) << width << "x" << height;
    if (bitmap) {
      EXPECT_EQ(std::pair(bitmap->width, bitmap->height), *read);
      EXPECT_EQ(bitmap->pixels.size(), std::size_t{4} * read->first * read->second);
    } else {
      EXPECT_EQ(log.Count("the picture sky.jpg cannot be shown: it is 65000x65000, and a picture "
                          "may have at most 8192 pixels a side and 33554432 in all (8192x4096)"),
                1);
    }
  }

  const LogCapture log;
  EXPECT_FALSE(decoder.Decode(PlainPicture({}, 20'000, 1), "wide.png"));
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
