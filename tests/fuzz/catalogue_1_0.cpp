// A document of the older catalogue in format 1.0, with its announcement.

#include "Fuzzing.h"
#include "catalogue/legacy/records/FormatJson.h"
#include "catalogue/legacy/records/TOLM_JSONDATA.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(
      [](std::string_view text) {
        const auto root = TOLM_JSON::Parse<TOLM_JSON_1_0::TOLM_JSONROOT>(text);
        if (!root) return;
        TOLM_JSONDATA document;
        document.INIT_1_0(*root, true);
        // Both forms are written and dropped: the writing itself is the check. A JSON exception
        // raised here, other than a parse error, becomes a fault in `Refusable`.
        for (const VideoRecordPtr& film : document.videoData) {
          film->ToJSONString(false);
          film->ToJSONString(true);
        }
      },
      Fuzzing::Text(data, size));
  return 0;
}
