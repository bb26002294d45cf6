// A document of the older catalogue in format 1.1.

#include "Fuzzing.h"
#include "catalogue/legacy/records/TOLM_JSONDATA.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(
      [](std::string_view text) {
        TOLM_JSONDATA document;
        if (!document.Deserialize(text, true)) return;
        for (const VideoRecordPtr& film : document.videoData) film->ToJSONString(false);
      },
      Fuzzing::Text(data, size));
  return 0;
}
