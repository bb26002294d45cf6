// A message of the download plug-in: its method on the first line, then its ';'-separated text.

#include "Fuzzing.h"
#include "catalogue/downloads/ContentDownloader.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ContentDownloader receiver;
  const auto [method, text] = Fuzzing::FirstLine(Fuzzing::Text(data, size));
  receiver.OnMessage(std::string(method), std::string(text));
  return 0;
}
