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

constexpr double kLongestSide = 8192;

bool IsSensible(double width, double height) {
  return width >= 1 && height >= 1 && width <= kLongestSide && height <= kLongestSide;
}

bool Allocate(Bitmap& bitmap, unsigned width, unsigned height) {
  if (!IsSensible(width, height)) return false;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(std::size_t{4} * width * height);
  return true;
}

bool ReadPng(std::string_view bytes, Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION};
  bool read = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
              Allocate(bitmap, image.width, image.height);
  image.format = PNG_FORMAT_RGBA;
  read = read && png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
  png_image_free(&image);
  for (std::size_t i = 0; read && i < bitmap.pixels.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
  }
  return read;
}

/// The library leaves by a long jump, so nothing here may have a destructor.
bool ReadJpeg(std::string_view bytes, Bitmap& bitmap) {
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
  if (!Allocate(bitmap, jpeg.image_width, jpeg.image_height)) std::longjmp(failure, 1);
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = &bitmap.pixels[std::size_t{4} * bitmap.width * jpeg.output_scanline];
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  return true;
}

}  // namespace

std::optional<Bitmap> DesktopPictureDecoder::Decode(std::string_view bytes) {
  Bitmap bitmap;
  if (bytes.starts_with("\x89PNG") ? ReadPng(bytes, bitmap) : ReadJpeg(bytes, bitmap))
    return bitmap;
  Log::Warning(fmt::format(
      "a picture was refused: it must be a sound JPEG or PNG of at most {} pixels a side",
      kLongestSide));
  return std::nullopt;
}

std::optional<Bitmap> DesktopPictureDecoder::DrawSvg(std::string_view bytes) {
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(),
                                nullptr),
      g_object_unref);
  RsvgRectangle area{};
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) ||
      !IsSensible(area.width, area.height)) {
    Log::Warning("a drawing was refused: it must be SVG that states its width and height");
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
