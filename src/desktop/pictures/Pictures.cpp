#include "desktop/pictures/Pictures.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

// Needs FILE, so it comes after <cstdio>.
#include <jpeglib.h>

#include "desktop/pictures/CairoBitmap.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

constexpr std::int64_t kLongestSide = 8192;
/// An equirectangular sky of 8192x4096, the largest in common use, takes 128 MiB as pixels. No
/// tile or sky shows more, and a picture from a catalogue must not take more memory than that.
constexpr std::int64_t kMostPixels = kLongestSide * kLongestSide / 2;

bool Fits(double width, double height) {
  return width >= 1 && height >= 1 && width <= kLongestSide && height <= kLongestSide &&
         width * height <= kMostPixels;
}

std::string TooLarge(std::int64_t width, std::int64_t height) {
  return fmt::format(
      "it is {}x{}, and a picture may have at most {} pixels a side and {} in all "
      "({}x{}); make it smaller",
      width, height, kLongestSide, kMostPixels, kLongestSide, kMostPixels / kLongestSide);
}

/// Checks the size that the header states before any pixels are decoded.
bool Allocate(Bitmap& bitmap, unsigned width, unsigned height, std::string& trouble) {
  if (!Fits(width, height)) {
    if (width > 0 && height > 0) trouble = TooLarge(width, height);
    return false;
  }
  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  bitmap.pixels.resize(std::size_t{4} * width * height);
  return true;
}

bool ReadPng(std::string_view bytes, Bitmap& bitmap, std::string& trouble) {
  png_image image{.version = PNG_IMAGE_VERSION};
  bool read = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
              Allocate(bitmap, image.width, image.height, trouble);
  image.format = PNG_FORMAT_RGBA;
  read = read && png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
  png_image_free(&image);
  for (std::size_t i = 0; read && i < bitmap.pixels.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
  }
  return read;
}

/// Decoding a JPEG at a half, a quarter or an eighth of its size costs less than decoding it whole,
/// so one larger than any sky is shown smaller. Answers whether it then fits.
bool ScaleJpeg(jpeg_decompress_struct& jpeg) {
  jpeg.scale_num = 1;
  for (jpeg.scale_denom = 1; jpeg.scale_denom <= 8; jpeg.scale_denom *= 2) {
    jpeg_calc_output_dimensions(&jpeg);
    if (!Fits(jpeg.output_width, jpeg.output_height)) continue;
    if (jpeg.scale_denom > 1) {
      Log::Info(fmt::format("a picture of {}x{} is shown at {}x{}, the most that a sky shows",
                            jpeg.image_width, jpeg.image_height, jpeg.output_width,
                            jpeg.output_height));
    }
    return true;
  }
  return false;
}

/// Turns a row of CMYK, four bytes a pixel, into RGBA in place. With Adobe's marker each ink is
/// stored inverted, 255 for none, as Adobe's programs write it and as nearly every CMYK JPEG holds
/// it; without, 0 is none.
void CmykToRgba(std::uint8_t* row, std::size_t pixels, bool inverted) {
  for (std::uint8_t* pixel = row; pixel < row + 4 * pixels; pixel += 4) {
    // How much light each ink lets through.
    int light[4];
    for (int ink = 0; ink < 4; ++ink) light[ink] = inverted ? pixel[ink] : 255 - pixel[ink];
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = static_cast<std::uint8_t>((light[channel] * light[3] + 127) / 255);
    pixel[3] = 255;
  }
}

/// The library leaves by a long jump, so nothing here may have a destructor.
bool ReadJpeg(std::string_view bytes, Bitmap& bitmap, std::string& trouble) {
  std::jmp_buf failure;
  jpeg_error_mgr errors;
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg.client_data = &failure;
  errors.output_message = [](j_common_ptr) {};
  errors.error_exit = [](j_common_ptr from) {
    std::longjmp(*static_cast<std::jmp_buf*>(from->client_data), 1);
  };
  if (setjmp(failure)) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // The library gives CMYK only as CMYK, of the same four bytes a pixel as RGBA.
  const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  const bool fits = ScaleJpeg(jpeg);
  if (!fits) trouble = TooLarge(jpeg.image_width, jpeg.image_height);
  if (!fits || !Allocate(bitmap, jpeg.output_width, jpeg.output_height, trouble))
    std::longjmp(failure, 1);
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = &bitmap.pixels[std::size_t{4} * bitmap.width * jpeg.output_scanline];
    if (jpeg_read_scanlines(&jpeg, &row, 1) == 1 && cmyk)
      CmykToRgba(row, bitmap.width, jpeg.saw_Adobe_marker);
  }
  jpeg_destroy_decompress(&jpeg);
  return true;
}

}  // namespace

std::optional<Bitmap> DesktopPictureDecoder::Decode(std::string_view bytes,
                                                    std::string_view source) {
  Bitmap bitmap;
  std::string trouble = "it must be a sound JPEG or PNG";
  if (bytes.starts_with("\x89PNG") ? ReadPng(bytes, bitmap, trouble)
                                   : ReadJpeg(bytes, bitmap, trouble))
    return bitmap;
  Log::Warning(fmt::format("the picture {} cannot be shown: {}", source, trouble));
  return std::nullopt;
}

std::optional<Bitmap> DesktopPictureDecoder::DrawSvg(std::string_view bytes,
                                                     std::string_view source) {
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(),
                                nullptr),
      g_object_unref);
  RsvgRectangle area{};
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) ||
      !Fits(area.width, area.height)) {
    Log::Warning(fmt::format(
        "the picture {} cannot be shown: it must be SVG that states its width and height", source));
    return std::nullopt;
  }
  return PaintBitmap(std::ceil(area.width), std::ceil(area.height), [&](cairo_t* cairo) {
    rsvg_handle_render_document(svg.get(), cairo, &area, nullptr);
  });
}

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION};
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", path.native(), image.message));
  }
}

}  // namespace tolm
