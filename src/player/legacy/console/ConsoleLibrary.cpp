#include "player/legacy/console/ConsoleLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace tolm::ConsoleLibrary {
namespace {

void* Load() {
  if (void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL)) return library;
  throw std::runtime_error(
      fmt::format("the console's player cannot be loaded ({}); put {} on the library path",
                  dlerror(), kFileName));
}

}  // namespace

void* Find(const char* name) {
  // Never closed, as its threads may call back until the end. A failed load is tried again.
  static void* const library = Load();
  if (void* address = dlsym(library, name)) return address;
  throw std::runtime_error(
      fmt::format("{} has no entry point {}; install a version that has it", kFileName, name));
}

}  // namespace tolm::ConsoleLibrary
