#pragma once

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Strings.h"

namespace tolm {

/// The words of one command; a quoted text is one word. A word that does not fit throws.
class Words {
 public:
  explicit Words(const std::string& line) : rest(line) {}

  bool AtEnd() { return (rest >> std::ws).eof(); }

  std::string Next() {
    std::string word;
    if (!(rest >> std::quoted(word))) throw std::runtime_error("the command is not complete");
    return word;
  }

  float Number() {
    const std::string word = Next();
    const auto number = ParseFloat(word);
    if (!number || !std::isfinite(*number))
      throw std::runtime_error("\"" + word + "\" must be a number");
    return *number;
  }

 private:
  std::istringstream rest;
};

}  // namespace tolm
