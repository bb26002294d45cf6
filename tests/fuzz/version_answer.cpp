// The answer of the version check, which may ask for an update.

#include "Fuzzing.h"
#include "shell/version/AppVersionChecker.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable([](std::string_view text) { AppVersionChecker::VersionInfo::Parse(text); },
                     Fuzzing::Text(data, size));
  return 0;
}
