#include "platform/engine/graphics/PictureFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

std::optional<std::string> Refuse(const std::filesystem::path& path, const std::string& why) {
  Log::Warning(fmt::format("the picture {} cannot be shown: {}", path.native(), why));
  return std::nullopt;
}

std::string TooLarge(std::int64_t bytes) {
  return fmt::format("it has {} bytes, and a picture may have at most {}; make it smaller", bytes,
                     kMostPictureBytes);
}

}  // namespace

std::optional<std::string> ReadPicture(const std::filesystem::path& path) {
  if (const auto why = WhyNotAFile(path)) return Refuse(path, *why);
  auto bytes = ReadFile(path, kMostPictureBytes);
  if (bytes) return bytes;
  // A pipe or folder may have taken the file's place since it was looked at.
  if (errno == EISDIR) return Refuse(path, "it is no longer a file");
  if (errno != EFBIG) return Refuse(path, std::strerror(errno));
  std::error_code ignored;
  return Refuse(path,
                TooLarge(static_cast<std::int64_t>(std::filesystem::file_size(path, ignored))));
}

}  // namespace tolm
