/*
 * Draws scenes to bitmaps and checks chosen pixels, covering the sky, tilted canvases, text, small
 * pictures and the tiles of the catalogue. A typical test builds a camera and a canvas one or two
 * units in front of it, takes a snapshot and compares the result with the geometry worked out by
 * hand. Others call the picture decoder, the text shaper or the mipmap builder directly and
 * inspect what they return. Expected positions assume the usual snapshot of 1280 by 720, whose
 * centre is at 640, 360.
 */
#include "catalogue/loader/KavrinContentLoader.h"
#include "desktop/content/ThumbnailCache.h"
#include "desktop/render/Mipmaps.h"
#include "platform/engine/io/Files.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/pointer/EventSystem.h"
#include "platform/ui/pointer/LaserInputModule.h"
#include "scenes/Widgets.h"
#include "scenes/grid/Tile.h"
#include "support/FakeCatalogue.h"
#include "support/ScreenTest.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using RenderTest = ScreenTest;

TEST_F(RenderTest, DrawsEachEyesSkyAndATiltedCanvasWithParallax) {
  // One column of four pixels: the upper two are red and the lower two blue. With this layout the
  // left eye gets the upper half and the right eye the lower.
  const Bitmap redOverBlue{1, 4, {90, 0, 0, 255, 90, 0, 0, 255, 0, 0, 90, 255, 0, 0, 90, 255}};
  Sky::Set(Material::Make("Panorama", {{"_MainTex", Texture::FromBitmap(redOverBlue)},
                                       {"_Tint", Color(0.5f)},
                                       {"_Exposure", 1.0f},
                                       {"_Layout", 1.0f}}));
  Build([](SceneObject& object) { object.Add<Camera>(); });
  Build([](SceneObject& object) {
    MakeCanvas(object, {900, 400});
    object.transform.SetLocalPosition({0, 0, 1});
    object.transform.SetLocalRotation(Euler(15, 0, 0));
    object.transform.SetLocalScale(Vector3(0.002f));
    AddShape(object, "mark", {{}, {40, 40}}, {0, 1, 0, 1}, {.cornerRadius = 20});
    AddLabel(object, "words", {{0, 100}, {800, 80}}, {.size = 20})
        .SetText("Films <b>in</b> 电影 🎬");
    AddIconButton(object, "play", {0, -100}, 70, "play");
  });

  const Bitmap stereo = Snapshot({.stereo = true});
  int letters = 0;
  int emoji = 0;
  // Walks the 60 rows from 275 on in the left eye's half, where the words are; i = 645, for
  // example, is column 5 of row 276.
  for (int i = 0; i < 640 * 60; ++i) {
    const glm::ivec3 pixel = PixelAt(stereo, i % 640, 275 + i / 640);
    // The sky here is (90, 0, 0): strong blue can come only from what is drawn over it, and a red
    // below 70 from the dark or coloured parts of the emoji.
    letters += pixel.b > 128;
    emoji += pixel.r < 70;
  }
  EXPECT_GT(letters, 40);
  EXPECT_GT(emoji, 10);
  EXPECT_EQ(PixelAt(stereo, 20, 20), glm::ivec3(90, 0, 0));
  EXPECT_EQ(PixelAt(stereo, 660, 20), glm::ivec3(0, 0, 90));
  // Counts the columns from the left edge of one eye's half to the first green pixel in the middle
  // row. If there is none it gives 640.
  const auto markStart = [&](int from) {
    int x = 0;
    while (x < 640 && PixelAt(stereo, from + x, 360).g < 128) ++x;
    return x;
  };
  // Each eye's picture is 640 wide and spans one unit to either side at distance 1, so a unit is
  // 320 pixels. The mark shifts between the eyes by their distance times that.
  EXPECT_NEAR(markStart(0) - markStart(640), 320 * Viewport::kEyeDistance, 1);
}

TEST_F(RenderTest, AWideLowWindowKeepsTheUsualHeightOfView) {
  Build([](SceneObject& object) { object.Add<Camera>(); });
  // A mark 32 degrees below the eye, as low as the search's keyboard.
  Build([](SceneObject& object) {
    MakeCanvas(object, {100, 100});
    // tan 32° is about 0.625. Half the mark adds 20 × 0.002 = 0.04, which puts its lower edge at
    // the 0.665 used below.
    object.transform.SetLocalPosition({0, -std::tan(glm::radians(32.0f)), 1});
    object.transform.SetLocalScale(Vector3(0.002f));
    AddShape(object, "mark", {{}, {40, 40}}, {0, 1, 0, 1});
  });
  // Searches upwards from the bottom of the middle column and stops at the lowest green row, or at
  // 0 if there is none.
  const auto markRow = [](const Bitmap& shot) {
    int y = shot.height - 1;
    while (y > 0 && PixelAt(shot, shot.width / 2, y).g < 128) --y;
    return y;
  };
  // The mark's lower edge lies 0.665 below the eye; the usual window sees 0.803 below it.
  EXPECT_NEAR(markRow(Snapshot()), 360 + 360 * 0.665 / 0.803, 3);
  // The same share of a lower window: 200 + 200 × 0.828 is about row 366. For the square one
  // further down, 0.803 × 16 / 9 gives 1.428, the usual half width, which there becomes the half
  // height too.
  EXPECT_NEAR(markRow(Snapshot({.size = {1280, 400}})), 200 + 200 * 0.665 / 0.803, 3);
  // Narrower than usual, the width stays and more is seen above and below.
  EXPECT_NEAR(markRow(Snapshot({.size = {720, 720}})), 360 + 360 * 0.665 / 1.428, 3);
}

TEST_F(RenderTest, AButtonAndASliderOnATiltedCanvasAnswerThePointer) {
  Build([](SceneObject& object) {
    object.Add<Camera>();
    object.Add<EventSystem>();
    object.Add<LaserInputModule>().pointer = SceneObject::Create("laser").Add<LaserPointer>();
  });
  Ref<Slider> slider;
  int clicks = 0;
  const SceneObject& canvas = Build([&](SceneObject& object) {
    MakeCanvas(object, {2, 1});
    object.transform.SetLocalPosition({0, 0, 2});
    object.transform.SetLocalRotation(Euler(0, 30, 0));
    AddIconButton(object, "play", {0, 0.4f}, 0.2f, "play").button.onClick.Subscribe([&] {
      ++clicks;
    });
    Image& track = AddShape(object, "track", {.size = {2, 0.2f}}, {0, 0, 1, 1});
    // Lets the pointer hit the track, so that a click on it reaches the slider.
    track.raycastTarget = true;
    slider = track.Owner().Add<Slider>();
    slider->fill = AddShape(track.Owner(), "fill", {}, {0, 1, 0, 1}).GetRectTransform();
    slider->fill->Stretch();
  });
  // The fill does not reach the middle at first, so the blue of the track shows there.
  EXPECT_EQ(PixelAt(Snapshot(), 640, 360), glm::ivec3(0, 0, 255));

  // Points on the canvas, turned into world space because it is tilted. The first is the button;
  // the second lies on the track, which runs from -1 to 1, so 0.5 means (0.5 + 1) / 2 = 0.75.
  for (const Vector3& place : {Vector3(0, 0.4f, 0), Vector3(0.5f, 0, 0)}) {
    PointAt(canvas.transform.TransformPoint(place));
    Click();
  }
  // The second click must move the slider without pressing the button again.
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
  // With the slider at 0.75 the fill has passed the middle and covers the track there.
  EXPECT_EQ(PixelAt(Snapshot(), 640, 360), glm::ivec3(0, 255, 0));
}

TEST_F(RenderTest, ReadsAPictureAndRefusesDamagedOnes) {
  const Bitmap picture{2, 1, {1, 2, 3, 255, 4, 5, 6, 255}};
  WritePng(Paths::Cache() / "picture.png", picture);
  const std::string png = *ReadFile(Paths::Cache() / "picture.png");
  DesktopPictureDecoder decoder;
  EXPECT_EQ(decoder.Decode(png, "picture.png").value().pixels, picture.pixels);
  // Nothing at all, a web page, the first three bytes of a JPEG, and a PNG that breaks off after
  // 40 bytes.
  for (const std::string& bad :
       std::vector<std::string>{"", "<html>", "\xff\xd8\xff", png.substr(0, 40)}) {
    EXPECT_FALSE(decoder.Decode(bad, "https://films.example/bad.jpg"));
  }
  EXPECT_EQ(log.Count("the picture https://films.example/bad.jpg cannot be shown: it must be a "
                      "sound JPEG or PNG"),
            4);
  // Refused for its width, though it is just one pixel high.
  EXPECT_FALSE(decoder.Decode(PlainPicture({}, 20'000, 1), "wide.png"));
}

TEST_F(RenderTest, ATextTooLongToShowWholeEndsInAnEllipsisAndAZeroByteEndsNothing) {
  const auto shape = [](std::string text, float width, int maxLines) {
    return Service<TextShaper>::Get().Shape(
        {.runs = {TextRun{std::move(text)}}, .width = width, .maxLines = maxLines});
  };
  std::string chinese;
  // 70,000 characters, far more than fit a width of 20.
  for (int i = 0; i < 35'000; ++i) chinese += "电影";
  // The text must be cut, and still give a picture, both with a limit of two lines and with a
  // limit of 0.
  for (const int maxLines : {2, 0}) {
    SCOPED_TRACE(maxLines);
    const ShapedText shaped = shape(chinese, 20, maxLines);
    EXPECT_TRUE(shaped.picture) << "its letters are drawn";
    EXPECT_TRUE(shaped.truncated);
    EXPECT_NEAR(shaped.size.x, 20, 1);
  }

  const ShapedText joined = shape("Short hidden", 0, 1);
  // The length of 13 carries the text past the zero byte. The byte must add no width and must not
  // hide " hidden" either, so the result is as wide as the text without it.
  const ShapedText withZero = shape(std::string("Short\0 hidden", 13), 0, 1);
  EXPECT_NEAR(withZero.size.x, joined.size.x, 0.01f);
  EXPECT_FALSE(withZero.truncated);
}

TEST_F(RenderTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  // Squares of one pixel, drawn at about a quarter of their size: from the full size alone the
  // screen would show a shimmer of black and white, and from an incomplete set of sizes, black.
  Bitmap board{64, 64, {}};
  for (int i = 0; i < 64 * 64; ++i) {
    // Column plus row decides the shade, so neighbours always differ and half of the pixels are
    // white: the mean is 127.5.
    const std::uint8_t shade = (i % 64 + i / 64) % 2 ? 255 : 0;
    board.pixels.insert(board.pixels.end(), {shade, shade, shade, 255});
  }
  Build([](SceneObject& object) { object.Add<Camera>(); });
  Build([&](SceneObject& object) {
    MakeCanvas(object, {100, 100});
    object.transform.SetLocalPosition({0, 0, 1});
    object.transform.SetLocalScale(Vector3(0.002f));
    AddShape(object, "board", {{}, {20, 20}}, kWhite).sprite = Texture::FromBitmap(board);
  });
  const Bitmap shot = Snapshot();
  // Nine by nine pixels around the centre, well inside the board, which is about 18 pixels wide on
  // the screen.
  for (int y = 356; y < 365; ++y) {
    for (int x = 636; x < 645; ++x) EXPECT_NEAR(PixelAt(shot, x, y).g, 128, 12) << x << ", " << y;
  }
}

TEST_F(RenderTest, ATilesPictureOfOnePixelIsShownAndOnlyThePlainOneStandsForNone) {
  const auto red = folder.Write("red.png", PlainPicture({200, 0, 0}, 1, 1));
  // As an older cache holds it, opaque.
  ReplaceFile(Paths::Cache() / "thumbnails" / "plain.png", PlainPicture({80, 96, 140}, 1, 1));
  // Made after the old plain picture was put in place, so that the cache meets a file that already
  // exists.
  ThumbnailCache thumbnails(std::make_shared<NetworkAccess>());
  // The film has no picture, so the path of the plain one is expected back.
  const auto plain = thumbnails.Want(Film{.id = 1}, false);
  FakeCatalogue catalogue;
  catalogue.content.films = {{.id = 2, .title = "Without a picture"}};
  FakeCatalogue::BuildObjects();
  ASSERT_TRUE(RunUntil([] { return KavrinContentLoader::HasLoadedData; }));
  Build([](SceneObject& object) { object.Add<Camera>(); });
  Ref<RawImage> tile;
  Build([&](SceneObject& object) {
    MakeCanvas(object, kTileSize);
    object.transform.SetLocalPosition({0, 0, 1});
    tile = AddBox(object, "tile", {.size = kTileSize}).Add<RawImage>();
    tile->material = MakeTileMaterial();
    tile->material->SetFloat("_Brightness", 1);
  });
  // Puts the picture on the one tile and returns the pixel drawn at the middle of the screen.
  const auto centre = [&](TexturePtr picture) {
    tile->texture = std::move(picture);
    return PixelAt(Snapshot(), 640, 360);
  };
  // Allows a distance of less than 3 between the colours, for rounding while drawing.
  const auto near = [](glm::ivec3 pixel, glm::vec3 colour) {
    return glm::distance(glm::vec3(pixel), colour) < 3;
  };
  // A real picture of a single pixel keeps its own colour and is not taken for a missing one.
  EXPECT_TRUE(near(centre(Texture::FromFile(red)), {200, 0, 0}));
  const glm::ivec3 none = centre(KavrinContentLoader::Instance->getImage(2, ImageType::MAIN));
  EXPECT_TRUE(near(none, {37, 45, 68})) << "the blank";
  // The cache's plain picture and the loader's answer for a film without one must look exactly
  // alike.
  EXPECT_EQ(centre(Texture::FromFile(plain)), none);
}

TEST(MipmapsTest, EachSizeIsTheMeanOfWhatItCoversDownToOnePixel) {
  // In the 4 by 2 case the reds run from 0 to 140 in steps of 20. The left square holds 0, 20, 80
  // and 100, whose mean is 50; the right one holds 40, 60, 120 and 140, which gives 90.
  struct Case {
    int width, height, step;
    std::vector<int> half, last;  ///< The red of each pixel of the next size, and of the last.
  };
  // Even sides take squares of four; odd ones give their last pixel three rows or columns more.
  for (const Case& test : {Case{4, 2, 20, {50, 90}, {70}}, Case{5, 3, 10, {55, 80}, {68}}}) {
    SCOPED_TRACE(test.width);
    Bitmap picture{test.width, test.height, {}};
    for (int i = 0; i < test.width * test.height; ++i) {
      const auto red = static_cast<std::uint8_t>(test.step * i);
      picture.pixels.insert(picture.pixels.end(), {red, 0, 0, 255});
    }
    const std::vector<Bitmap> levels = Mipmaps(picture);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].pixels, picture.pixels);
    const auto reds = [](const Bitmap& level) {
      std::vector<int> values;
      // Four bytes make a pixel, with red first.
      for (std::size_t i = 0; i < level.pixels.size(); i += 4) values.push_back(level.pixels[i]);
      EXPECT_EQ(level.pixels[3], 255);
      return values;
    };
    // Sides are halved and rounded down, so 4 by 2 and 5 by 3 both become 2 by 1.
    EXPECT_EQ(std::pair(levels[1].width, levels[1].height), std::pair(2, 1));
    EXPECT_EQ(reds(levels[1]), test.half);
    // Each size is made from the one before it. For 5 by 3 the mean of 55 and 80 is 67.5, rounded
    // up to 68, whereas the mean of the full picture would be 70.
    EXPECT_EQ(reds(levels[2]), test.last);
  }

  EXPECT_EQ(Mipmaps({2048, 1024, std::vector<std::uint8_t>(4 * 2048 * 1024)}).size(), 1u)
      << "a panorama is never drawn smaller";
}

}  // namespace
}  // namespace tolm
