#pragma once

#include <stdexcept>

namespace tolm {

/// Something that the person gave is wrong; the text says what to do. The program exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tolm
