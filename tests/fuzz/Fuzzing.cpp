/*
 * Gives the fuzz targets a quiet log, temporary app folders and one way to tell a refused input
 * from a fault. `LLVMFuzzerInitialize` prepares the process before the first input; a fault prints
 * its reason and aborts, which the fuzzer records as a crash.
 */
#include "Fuzzing.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Paths.h"

namespace tolm::Fuzzing {
namespace {

namespace fs = std::filesystem;

// Global because an `atexit` handler takes no arguments.
fs::path home;

void RemoveHome() {
  std::error_code ignored;
  fs::remove_all(home, ignored);
}

}  // namespace

std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == text.npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

void Prepare() {
  Log::SetSink([](Log::Level, std::string_view) {});
  // `mkdtemp` writes the final name over the X's, so it needs a buffer of our own.
  std::string pattern = (fs::temp_directory_path() / "tolm-fuzz-XXXXXX").native();
  if (!mkdtemp(pattern.data())) {
    std::perror("no temporary folder for the fuzz target");
    std::abort();
  }
  home = pattern;
  std::atexit(RemoveHome);
  Paths::Use({.data = home / "data", .cache = home / "cache"});
}

void Refusable(void (*read)(std::string_view), std::string_view text) {
  // The handlers go from the most derived type to the base; with `std::exception` first, unchecked
  // JSON reads would pass as refusals.
  try {
    read(text);
  } catch (const nlohmann::json::parse_error&) {
    // The text is no JSON, and the message says where.
  } catch (const nlohmann::json::exception& error) {
    Fault(std::string("a JSON value was read unchecked: ") + error.what());
  } catch (const std::exception&) {
    // Refused with a message of the parser's own.
  }
}

void Fault(std::string_view what) {
  // A view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace tolm::Fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tolm::Fuzzing::Prepare();
  return 0;
}
