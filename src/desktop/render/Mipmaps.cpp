#include "desktop/render/Mipmaps.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tolm {
namespace {

/// Each pixel is the mean of the ones that it covers, so that a side of odd length loses nothing:
/// the last pixel of a row of five covers three.
Bitmap Halve(const Bitmap& from) {
  const int width = std::max(1, from.width / 2);
  const int height = std::max(1, from.height / 2);
  Bitmap to{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  const auto span = [](int index, int from, int to) {
    return std::pair(index * from / to, (index + 1) * from / to);
  };
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = span(y, from.height, height);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = span(x, from.width, width);
      std::array<int, 4> sum{};
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const std::uint8_t* pixel = &from.pixels[std::size_t{4} * (row * from.width + column)];
          for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
        }
      }
      const int count = (bottom - top) * (right - left);
      std::uint8_t* pixel = &to.pixels[std::size_t{4} * (y * width + x)];
      for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
      }
    }
  }
  return to;
}

}  // namespace

std::vector<Bitmap> Mipmaps(Bitmap picture) {
  const bool isPanorama = picture.width >= 2048 && picture.width == 2 * picture.height;
  std::vector<Bitmap> levels;
  levels.push_back(std::move(picture));
  while (!isPanorama && (levels.back().width > 1 || levels.back().height > 1)) {
    levels.push_back(Halve(levels.back()));
  }
  return levels;
}

}  // namespace tolm
