// The settings file. Whatever is wrong in it must come out as a `UsageError` that names the line.

#include "app/Settings.h"

#include "Fuzzing.h"
#include "app/UsageError.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Settings::Parse(Fuzzing::Text(data, size), "/nonexistent/settings.json");
  } catch (const UsageError&) {
  } catch (const std::exception& error) {
    Fuzzing::Fault(std::string("not a usage error: ") + error.what());
  }
  return 0;
}
