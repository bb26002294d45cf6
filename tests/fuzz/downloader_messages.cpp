// A message of the download plug-in: its method on the first line, then its ';'-separated text.
// What it raises must be usable as it stands: a progress is a number.

#include <cmath>

#include "Fuzzing.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloaderGlobals.h"

using namespace tolm;

namespace {

void CheckProgress(int, float progress) {
  if (!std::isfinite(progress)) Fuzzing::Fault("a progress that is no number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ContentDownloader receiver;
  [[maybe_unused]] static const bool checks =
      (DownloaderGlobals::Del_OnProgressChanged.Subscribe(CheckProgress), true);
  const auto [method, text] = Fuzzing::FirstLine(Fuzzing::Text(data, size));
  receiver.OnMessage(std::string(method), std::string(text));
  return 0;
}
