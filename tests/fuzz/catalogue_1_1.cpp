// A document of the older catalogue in format 1.1. A download keeps each film's record in the same
// format, which must read back as the same film.

#include "Fuzzing.h"
#include "catalogue/legacy/records/TOLM_JSONDATA.h"

using namespace tolm;

namespace {

void ReadBack(const TOLM_VIDEODATA& film) {
  Fuzzing::MustRead("its own record", film.ToJSONString(false), [](const std::string& record) {
    TOLM_VIDEODATA stored;
    if (!stored.InitJSON(record, false)) Fuzzing::Fault("its own record is refused:\n" + record);
    if (stored.ToJSONString(false) != record) Fuzzing::Fault("it reads back otherwise:\n" + record);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(
      [](std::string_view text) {
        TOLM_JSONDATA document;
        if (!document.Deserialize(text, true)) return;
        for (const VideoRecordPtr& film : document.videoData) ReadBack(*film);
      },
      Fuzzing::Text(data, size));
  return 0;
}
