/*
 * Turns picture bytes into bitmaps, giving nullopt and a logged warning on failure, and writes
 * bitmaps out as PNG files.
 */
#pragma once

#include <filesystem>

#include "platform/engine/graphics/Bitmap.h"

namespace tolm {

class DesktopPictureDecoder : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes, std::string_view source) override;
  std::optional<Bitmap> DrawSvg(std::string_view bytes, std::string_view source) override;
};

/// For opaque bitmaps. Throws `std::runtime_error`.
void WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace tolm
