#include "platform/engine/graphics/PictureFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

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
  // Without blocking, in case a pipe has taken the file's place since.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Refuse(path, std::strerror(errno));
  std::optional<std::string> bytes;
  std::string why;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    why = "it is no longer a file";
  } else if (std::cmp_greater(status.st_size, kMostPictureBytes)) {
    why = TooLarge(status.st_size);
  } else {
    bytes.emplace().reserve(status.st_size);
    char block[16384];
    for (ssize_t count; why.empty() && (count = read(descriptor, block, sizeof block)) != 0;) {
      if (count < 0 && errno != EINTR) why = std::strerror(errno);
      if (count <= 0) continue;
      // The file may have grown since it was looked at.
      if (bytes->size() + count > kMostPictureBytes) why = TooLarge(std::ssize(*bytes) + count);
      bytes->append(block, count);
    }
  }
  close(descriptor);
  return why.empty() ? bytes : Refuse(path, why);
}

}  // namespace tolm
