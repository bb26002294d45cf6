#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolm {

/// Cuts a stream of ASCII into JSON objects, wherever the reads happen to end. What is broken, or
/// stands between objects, comes out as a text of its own and spoils nothing after it.
class JsonFramer {
 public:
  /// The texts that these bytes complete.
  std::vector<std::string> Feed(std::string_view bytes);

 private:
  /// Answers whether the text is complete with `c`.
  bool Take(char c);
  bool StartsAnother(char c) const;

  std::string text;
  int depth = 0;
  bool quoted = false;
  bool escaped = false;
  char lastSign = 0;  ///< The last character that was not white space.
};

}  // namespace tolm
