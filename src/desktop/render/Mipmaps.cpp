/*
 * Builds the chain of halved pictures on the CPU. `Mipmaps` feeds the last level to a `Halving`,
 * which averages blocks of its pixels into the next one, until a single pixel is left. Each level
 * is made from the one before, not from the first.
 */
#include "desktop/render/Mipmaps.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tolm {
namespace {

/// The pixels of a side of `from` that each pixel of a side of `to` covers: two each, and three
/// for the last when `from` is odd, so that nothing is lost.
std::vector<std::pair<int, int>> Spans(int from, int to) {
  std::vector<std::pair<int, int>> spans(to);
  // A side of 5 halved to 2 gives {0, 2} and {2, 5}; a side of 1 stays 1 and gives {0, 1}.
  for (int i = 0; i < to; ++i) spans[i] = {i * from / to, (i + 1) * from / to};
  return spans;
}

class Halving {
 public:
  explicit Halving(const Bitmap& from)
      : from(from),
        to{std::max(1, from.width / 2), std::max(1, from.height / 2), {}},
        columns(Spans(from.width, to.width)),
        rows(Spans(from.height, to.height)) {
    // `to` is declared before `columns` and `rows`, so its size is known when their spans are
    // worked out.
    to.pixels.resize(std::size_t{4} * to.width * to.height);
  }

  Bitmap Run() && {
    for (int y = 0; y < to.height; ++y) {
      int x = 0;
      // Most pixels cover a square of four: those go without the general loop.
      if (rows[y].second - rows[y].first == 2) {
        const std::uint8_t* upper = Source(rows[y].first, 0);
        const std::uint8_t* lower = upper + std::size_t{4} * from.width;
        std::uint8_t* out = Target(y, 0);
        for (; x < to.width && columns[x].second - columns[x].first == 2; ++x) {
          for (int channel = 0; channel < 4; ++channel, ++upper, ++lower) {
            *out++ = static_cast<std::uint8_t>((upper[0] + upper[4] + lower[0] + lower[4] + 2) / 4);
          }
          // The channel loop has moved on by one pixel; this skips the second of the pair.
          upper += 4;
          lower += 4;
        }
      }
      // Takes the last column of an odd width, and whole rows that span one or three source rows.
      for (; x < to.width; ++x) Mean(x, y);
    }
    return std::move(to);
  }

 private:
  const std::uint8_t* Source(int row, int column) const {
    return &from.pixels[std::size_t{4} * (std::size_t{1} * row * from.width + column)];
  }
  std::uint8_t* Target(int y, int x) {
    return &to.pixels[std::size_t{4} * (std::size_t{1} * y * to.width + x)];
  }

  void Mean(int x, int y) {
    const auto [left, right] = columns[x];
    const auto [top, bottom] = rows[y];
    const int count = (right - left) * (bottom - top);
    std::uint8_t* out = Target(y, x);
    for (int channel = 0; channel < 4; ++channel) {
      // Starting at half the count rounds to nearest, as the + 2 does for four pixels: 1, 2, 2, 2
      // gives 9 / 4 = 2.
      int sum = count / 2;
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* in = Source(row, left) + channel;
        for (int column = left; column < right; ++column, in += 4) sum += *in;
      }
      out[channel] = static_cast<std::uint8_t>(sum / count);
    }
  }

  const Bitmap& from;
  Bitmap to;
  std::vector<std::pair<int, int>> columns;
  std::vector<std::pair<int, int>> rows;
};

}  // namespace

std::vector<Bitmap> Mipmaps(Bitmap picture) {
  const bool isPanorama = picture.width >= 2048 && picture.width == 2 * picture.height;
  // A picture of 0x5 would otherwise reach `Mean` with a count of 0 and divide by it.
  const bool isEmpty = picture.width < 1 || picture.height < 1;
  std::vector<Bitmap> levels;
  levels.push_back(std::move(picture));
  while (!isPanorama && !isEmpty && (levels.back().width > 1 || levels.back().height > 1)) {
    // `Halving` refers to the last level, and is done with it before `push_back` may move the
    // levels.
    levels.push_back(Halving(levels.back()).Run());
  }
  return levels;
}

}  // namespace tolm
