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

/// A value from outside that no reader could take as it stood, and has been made fit.
struct JsonRepair {
  enum class Kind {
    NotUtf8,        ///< Bytes in quotes that are not UTF-8; now U+FFFD.
    LoneSurrogate,  ///< Half of a surrogate pair escaped alone, such as \ud800; now U+FFFD.
    HugeNumber,     ///< A number that no double holds, such as 1e400; now null.
  };

  Kind kind = Kind::NotUtf8;
  std::size_t offset = 0;      ///< Of its first byte, counted from 0 in the text as it came.
  std::vector<JsonStep> path;  ///< From the top down to the value.
  bool inKey = false;          ///< The value is the key that ends `path`.
  std::string written;         ///< The escape or the number as it stood, cut short when long.
};

/// A key that its object holds more than once. A reader takes its last value and drops the others.
struct JsonRepeatedKey {
  std::size_t offset = 0;  ///< Where its last value begins, counted from 0 in the text as it came.
  std::vector<JsonStep> path;  ///< From the top down to the key, which ends it.
};

/// Where the repaired value stands, for a person, from `depth` steps down its path: its key in
/// quotes, with the keys above it joined by dots and without places in lists, as the readers name a
/// key ("media.tracks.url"); "the key" before it when the key itself was repaired; else "a text",
/// or "a value" for a number.
std::string PlaceName(const JsonRepair& repair, std::size_t depth = 0);

/// What is wrong with the repaired value and what to do about it, for a person, naming its place
/// from `depth` steps down, and its byte offset when `withOffset` is set: "\"title\" is not UTF-8
/// at byte offset 12; save the catalogue as UTF-8", where `document` is "the catalogue".
std::string Problem(const JsonRepair& repair, std::string_view document, std::size_t depth = 0,
                    bool withOffset = true);

/// What a repeated key costs and what to do about it, for a person, naming it from `depth` steps
/// down: "\"title\" is repeated, and only its last value, at byte offset 40, is read; write each
/// key once".
std::string Problem(const JsonRepeatedKey& repeat, std::size_t depth = 0);

/// Whether the text is in the wide encoding that JSON from outside sometimes comes in: it begins
/// with a byte order mark, or with an ASCII character spread over two bytes, one of them 0. No
/// repair can make such a text fit, so every reader refuses it with `kUtf16Problem`.
bool IsUtf16(std::string_view text);
inline constexpr const char* kUtf16Problem = "this is UTF-16, not UTF-8; save it as UTF-8";

/// JSON text from outside, made fit for a parser that takes only UTF-8.
struct JsonText {
  std::string text;
  std::vector<JsonRepair> repairs;
  /// Each once, however often it is repeated, when they were asked for.
  std::vector<JsonRepeatedKey> repeatedKeys;
  int depth = 0;  ///< How deeply its lists and objects nest.

  /// Where a byte of `text` stood in the text as it came.
  std::size_t OriginalOffset(std::size_t offset) const;

  /// Where each replacement ends, in `text` and in the text as it came.
  std::vector<std::pair<std::size_t, std::size_t>> shifts;
};

/// Replaces each byte in quotes that is not part of valid UTF-8 with U+FFFD, each half of a
/// surrogate pair escaped alone, which no UTF-8 can hold, with an escaped U+FFFD, and each number
/// too large for a double with null. Every other byte stays, so that a text that is not JSON still
/// breaks where it did. With `noteRepeatedKeys`, also notes each key that its object repeats, as
/// its reader would compare them: in the order in which their objects end, and those of one object
/// in the order of the text.
JsonText RepairJson(std::string_view text, bool noteRepeatedKeys = false);

}  // namespace tolm
