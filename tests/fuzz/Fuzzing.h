#pragma once

// What the fuzz targets share. Each target defines `LLVMFuzzerTestOneInput`, as libFuzzer expects;
// `LLVMFuzzerInitialize` is here, and calls `Prepare`.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace tolm::Fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The text up to the first line break, and the rest after it.
std::pair<std::string_view, std::string_view> FirstLine(std::string_view text);

/// Drops log lines, which would slow the fuzzer down, and gives the app's folders a fresh
/// temporary home that is removed at exit.
void Prepare();

/// Runs `read`, for which a refused input is a `std::exception`. Any other escape, and a JSON
/// value read as the wrong kind, which would reach a person as the library's cryptic message, end
/// the run as faults.
void Refusable(void (*read)(std::string_view), std::string_view text);

/// Ends the run, naming what does not hold.
[[noreturn]] void Fault(std::string_view what);

/// Runs `read` on a text that our own code wrote, which must never be refused.
template <class Read>
void MustRead(std::string_view what, const std::string& text, const Read& read) {
  try {
    read(text);
  } catch (const std::exception& error) {
    Fault(std::string(what) + " is refused: " + error.what() + "\n" + text);
  }
}

}  // namespace tolm::Fuzzing
