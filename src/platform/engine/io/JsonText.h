#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolm {

/// No reader takes JSON nested more deeply, since walking it could overflow the stack.
constexpr int kMaxJsonDepth = 64;

/// One step down into a JSON value: a key of an object, or a place in a list.
struct JsonStep {
  std::string key;  ///< As written between the quotes; empty for a place in a list.
  std::size_t position = 0;

  bool operator==(const JsonStep&) const = default;
};

/// A text in quotes that was not UTF-8, and has been made so.
struct JsonRepair {
  std::size_t offset = 0;      ///< Of its first bad byte, counted from 0 in the text as it came.
  std::vector<JsonStep> path;  ///< From the top down to the text.
  bool inKey = false;          ///< The text is the key that ends `path`.
};

/// Where the repaired text stands, for a person, from `depth` steps down its path: its key in
/// quotes, with the keys above it joined by dots and without places in lists, as the readers name a
/// key ("media.tracks.url"); "the key" before it when the key itself was repaired; else "a text".
std::string PlaceName(const JsonRepair& repair, std::size_t depth = 0);

/// JSON text from outside, made fit for a parser that takes only UTF-8.
struct JsonText {
  std::string text;
  std::vector<JsonRepair> repairs;
  int depth = 0;  ///< How deeply its lists and objects nest.

  /// Where a byte of `text` stood in the text as it came.
  std::size_t OriginalOffset(std::size_t offset) const;

  /// Where each replacement ends, in `text` and in the text as it came.
  std::vector<std::pair<std::size_t, std::size_t>> shifts;
};

/// Replaces each byte in quotes that is not part of valid UTF-8 with U+FFFD, and each half of a
/// surrogate pair escaped alone, which no UTF-8 can hold, with an escaped U+FFFD. Every other byte
/// stays, so that a text that is not JSON still breaks where it did.
JsonText RepairJson(std::string_view text);

}  // namespace tolm
