// The UI's rich text, which catalogues and translations write. Every run must be valid UTF-8, not
// empty, and of a size that can be drawn.

#include <utf8proc.h>

#include "Fuzzing.h"
#include "platform/ui/text/RichText.h"

using namespace tolm;

namespace {

bool IsValidUtf8(const std::string& text) {
  auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t left = std::ssize(text); left > 0;) {
    utf8proc_int32_t point = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &point);
    if (length <= 0) return false;
    bytes += length;
    left -= length;
  }
  return true;
}

/// As the emoji manager's, a sprite that names a key stands for one emoji.
std::optional<std::string> Sprite(std::string_view tag) {
  if (tag.find("name=") == tag.npos) return std::nullopt;
  return "\xF0\x9F\x8E\xAC";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool looksUp = (RichText::SetSpriteLookup(Sprite), true);
  for (const TextRun& run : RichText::Parse(Fuzzing::Text(data, size))) {
    if (run.text.empty()) Fuzzing::Fault("a run is empty");
    if (!IsValidUtf8(run.text)) Fuzzing::Fault("a run is not valid UTF-8");
    if (!(run.scale >= 0.25f && run.scale <= 3)) Fuzzing::Fault("a run has an unusable size");
  }
  return 0;
}
