// A thumbnail or a still as it comes from the network: JPEG or PNG, of any size that it claims.

#include "desktop/pictures/Pictures.h"

#include "Fuzzing.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DesktopPictureDecoder decoder;
  const auto bitmap = decoder.Decode(Fuzzing::Text(data, size), "from the fuzzer");
  if (!bitmap) return 0;
  if (bitmap->width <= 0 || bitmap->height <= 0) Fuzzing::Fault("a picture with no pixels");
  const auto expected = static_cast<std::size_t>(bitmap->width) * bitmap->height * 4;
  if (bitmap->pixels.size() != expected) Fuzzing::Fault("the pixels do not fill the picture");
  return 0;
}
