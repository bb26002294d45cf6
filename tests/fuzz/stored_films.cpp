// The records that the desktop downloader keeps on disk: a film's record.json, or the queue.json
// list of them. A film that is read must write a record that reads back as the same film.

#include <nlohmann/json.hpp>

#include "Fuzzing.h"
#include "desktop/films/Film.h"
#include "platform/engine/io/JsonFields.h"

using namespace tolm;

namespace {

/// As the shelf reads them; stored addresses are absolute.
constexpr const char* kOwnBase = "file:///";

void ReadBack(const Film& film) {
  Fuzzing::MustRead("its own record", film.ToJson(), [](const std::string& record) {
    if (Film::Read(ParseJson(record), kOwnBase)->ToJson() != record)
      Fuzzing::Fault("the film reads back otherwise: " + record);
  });
}

void ReadStored(std::string_view text) {
  const nlohmann::json document = ParseJson(text);
  if (!document.is_array()) return ReadBack(*Film::Read(document, kOwnBase));
  for (const nlohmann::json& entry : document) ReadBack(*Film::Read(entry, kOwnBase));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(ReadStored, Fuzzing::Text(data, size));
  return 0;
}
