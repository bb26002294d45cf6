/*
 * The film is shown as the sky around a camera, and the rendered view is compared with a known
 * truth. The first test checks one colour through many codecs, containers and colour spaces, which
 * covers decoding and conversion. The second compares whole views in several directions with those
 * that FFmpeg projects from the same film, which covers the geometry.
 */
#include "MediaTest.h"
#include "demo/FfmpegRun.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

// The same colour as 0xd06030 in the film recipe: 0xd0 is 208, 0x60 is 96 and 0x30 is 48.
const Vector3 kOrange(208, 96, 48);

class PictureTest : public MediaTest {
 protected:
  PictureTest() {
    // The sky shares the surface's own texture, so each film that is opened later appears without
    // further setup.
    Sky::Set(Material::Make("Panorama", {{"_MainTex", media->surface.GetNativeTexture()},
                                         {"_Tint", Color(0.5f)},
                                         {"_Exposure", 1.0f},
                                         {"_Rotation", 90.0f}}));
    Build([](SceneObject& object) { object.Add<Camera>(); });
  }
};

TEST_F(PictureTest, EveryCodecContainerAndColourSpaceShowsTheRightColour) {
  struct Case {
    const char* file;
    const char* size;
    const char* conversion;
    const char* codec;
    const char* audio = "aac";
  };
  const char* const kHd = "out_color_matrix=bt709,format=yuv420p";
  // The conversion decides how the colour is stored, and the codec options how it is labelled, so
  // the two must agree in each row. The large 601 film shows that a label outweighs the size, and
  // the unlabelled one must be taken for BT.709. At 127x63 the halved colour planes do not divide
  // evenly.
  const Case cases[] = {
      {"709.mp4", "128x64", kHd, "libx264 -colorspace bt709"},
      {"709-full.mp4", "128x64", "out_color_matrix=bt709:out_range=pc,format=yuv420p",
       "libx264 -colorspace bt709 -color_range pc"},
      {"601.mkv", "1280x640", "out_color_matrix=bt601,format=yuv420p",
       "libx264 -colorspace smpte170m"},
      {"601-full.mp4", "128x64", "out_color_matrix=bt601,format=yuvj420p",
       "libx264 -colorspace bt470bg"},
      {"unlabelled-8k.mp4", "7680x3840", kHd, "libx264 -preset ultrafast -threads 2"},
      {"hevc.mp4", "128x64", kHd, "libx265 -x265-params log-level=none -colorspace bt709"},
      {"hevc-10.mkv", "128x64", "out_color_matrix=bt2020,format=yuv420p10le",
       "libx265 -x265-params log-level=none -colorspace bt2020nc", "flac"},
      {"vp9-odd.webm", "127x63", kHd, "libvpx-vp9 -colorspace bt709", "libopus"},
      {"av1.mp4", "128x64", kHd, "libaom-av1 -cpu-used 8 -colorspace bt709"},
      {"av1-silent.webm", "128x64", kHd, "libaom-av1 -cpu-used 8 -colorspace bt709", ""},
      {"rgb.mkv", "128x64", "out_range=pc,format=rgb24", "libx264rgb"},
      {"packed.mkv", "128x64", "out_color_matrix=bt709,format=yuyv422",
       "rawvideo -colorspace bt709"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    Play(FilmRecipe{
        .seconds = 0.2,
        .picture = fmt::format(
            "color=0xd06030:s=16x16:r=10,format=rgb24,scale=s={}:flags=accurate_rnd+bilinear:{}",
            test.size, test.conversion),
        .sound = *test.audio ? "sine=r=48000" : "",
        .videoCodec = test.codec,
        .audioCodec = test.audio}
             .Make(folder / test.file));
    ASSERT_TRUE(Reaches("true,6"));
    // The message separates width and height with a comma, so "128x64" is expected as "128,64".
    EXPECT_THAT(watcher->size, testing::StartsWith(ReplaceAll(test.size, "x", ",")));
    const Vector3 shown = PixelAt(Snapshot({.size = {128, 72}}), 64, 36);
    // An error of 2 in each channel is a distance of about 3.5 and passes; 3 in each is about 5.2
    // and fails.
    EXPECT_LT(glm::distance(shown, kOrange), 4) << shown.r << ' ' << shown.g << ' ' << shown.b;
  }
}

TEST_F(PictureTest, AViewAgreesWithFfmpegsOwnProjection) {
  // 0.04 s is a single picture at 25 a second, so both sides show the same one. The blur softens
  // edges, where two ways of sampling would differ most.
  const std::string film =
      FilmRecipe{.seconds = 0.04, .picture = "testsrc2=s=1024x512,gblur=sigma=3", .sound = ""}.Make(
          folder / "film.mp4");
  Open(film);
  // Prepared but not started, which is enough for the first picture to be shown.
  ASSERT_TRUE(Reaches("false,0"));
  for (const auto& [yaw, pitch] : {std::pair{0, 0}, {90, 20}, {180, -10}, {-60, 80}}) {
    SCOPED_TRACE(yaw);
    // Pitch has opposite signs in the engine and in the filter, hence the minus here and none
    // below.
    Input::Next().head = Euler(-pitch, yaw, 0);
    const Bitmap view = Snapshot({.size = {320, 180}});
    // The two angles of view belong together: for 320 by 180, half the height is tan 55 times
    // 9/16, about 0.803, which gives some 77.55 degrees. Changing one alone would stretch the
    // expected picture.
    FfmpegRun(
        Arguments()
            .Words("-i")
            .One(film)
            .Words(fmt::format(
                "-vf format=gbrp,v360=e:flat:w=320:h=180:h_fov=110:v_fov=77.56:yaw={}:pitch={}",
                yaw, pitch))
            .Words("-f rawvideo -pix_fmt rgba")
            .One(folder / "view"))
        .Finish();
    const std::string expected = ReadFile(folder / "view").value();
    // Both should hold 320 x 180 x 4 = 230,400 bytes; the loop below indexes one by the length of
    // the other.
    ASSERT_EQ(view.pixels.size(), expected.size());
    double difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      difference += std::abs(view.pixels[i] - static_cast<std::uint8_t>(expected[i]));
    }
    // A mean over all bytes, so a few differing pixels are forgiven but a shifted or turned view
    // is not.
    EXPECT_LT(difference / static_cast<double>(expected.size()), 2);
  }
}

}  // namespace
}  // namespace tolm
