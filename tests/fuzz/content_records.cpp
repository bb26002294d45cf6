// The texts that the content plug-in hands to the app: the feed of films, one film, the category
// list and the configuration.

#include "Fuzzing.h"
#include "catalogue/records/Categories.h"
#include "catalogue/records/Configuration.h"
#include "catalogue/records/DisplayContent.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Fuzzing::Text(data, size);
  Fuzzing::Refusable([](std::string_view text) { DisplayContent::DeserializeArray(text); }, text);
  Fuzzing::Refusable([](std::string_view text) { DisplayContent::Deserialize(text); }, text);
  Fuzzing::Refusable([](std::string_view text) { Categories::Deserialize(text); }, text);
  Fuzzing::Refusable([](std::string_view text) { Configuration::Deserialize(text); }, text);
  return 0;
}
