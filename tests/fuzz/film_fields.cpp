// The texts of a film that the menu reads for itself: its dates, which start and end a countdown,
// and the countdown's colour.

#include "Fuzzing.h"
#include "catalogue/legacy/records/Dates.h"
#include "home/legacy/HtmlColor.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(Fuzzing::Text(data, size));
  ParseDateTime(text);
  ParseDatePart(text);
  if (const auto color = ParseHtmlColor(text)) {
    for (int i = 0; i < 4; ++i) {
      if (!((*color)[i] >= 0 && (*color)[i] <= 1)) Fuzzing::Fault("a colour out of range");
    }
  }
  return 0;
}
