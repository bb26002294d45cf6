/*
 * Reads a picture under the size limit and turns a failure into one logged warning and an empty
 * result.
 */
#include "platform/engine/graphics/PictureFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

std::optional<std::string> Refuse(std::string_view source, const std::string& why) {
  Log::Warning(fmt::format("the picture {} cannot be shown: {}", source, why));
  return std::nullopt;
}

std::string TooLarge(std::int64_t bytes) {
  return fmt::format("it has {} bytes, and a picture may have at most {}; make it smaller", bytes,
                     kMostPictureBytes);
}

}  // namespace

std::optional<std::string> ReadPicture(const std::filesystem::path& path, std::string_view source) {
  if (source.empty()) source = path.native();
  // Asked here for its reason, since `ReadFile` makes the same check but returns empty without
  // passing that reason on.
  if (const auto why = WhyNotAFile(path)) return Refuse(source, *why);
  // The tests below depend on `errno` as `ReadFile` left it, so nothing that may change it belongs
  // in between.
  auto bytes = ReadFile(path, kMostPictureBytes);
  if (bytes) return bytes;
  // A pipe or folder may have taken the file's place since it was looked at.
  if (errno == EISDIR) return Refuse(source, "it is no longer a file");
  if (errno != EFBIG) return Refuse(source, std::strerror(errno));
  std::error_code ignored;
  return Refuse(source,
                TooLarge(static_cast<std::int64_t>(std::filesystem::file_size(path, ignored))));
}

}  // namespace tolm
