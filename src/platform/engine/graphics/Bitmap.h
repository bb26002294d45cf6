#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tolm {

/// Pixels in memory: four bytes each (red, green, blue, premultiplied by alpha), top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Turns the bytes of a picture file into pixels; a `Service` that any thread may call.
///
/// `source` names the picture in the log line of a refusal, after "the picture", so that a person
/// can find it: its address, its file, or the film that it shows.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  /// JPEG or PNG. Empty, with a log line, for anything else or for a size that no sky shows; a
  /// JPEG of that size comes at a half, a quarter or an eighth when that is small enough.
  virtual std::optional<Bitmap> Decode(std::string_view bytes, std::string_view source) = 0;

  /// SVG, at the size that it states. Only for the app's own assets.
  virtual std::optional<Bitmap> DrawSvg(std::string_view bytes, std::string_view source) = 0;
};

}  // namespace tolm
