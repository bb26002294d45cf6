/*
 * Looks at, reads and replaces files through POSIX calls. `ReadFile` first asks `WhyNotAFile`,
 * then checks the opened descriptor again and reads it in blocks. `ReplaceFile` fills a draft with
 * `WriteAll`, renames it over the target and ends with `SyncFolder`. Reasons for failure travel as
 * text, in `errno` or in an exception, so `errno` is saved before any cleanup that could overwrite
 * it.
 */
#include "platform/engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace tolm {
namespace {

// One `write` may take only part of the content, so the rest is offered again, as it is after a
// signal interrupts the call. On false, `errno` holds the reason.
bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string FileAddress(const std::filesystem::path& path) {
  const std::string whole = std::filesystem::absolute(path);
  std::string address = "file://";
  for (const unsigned char c : whole) {
    const bool plain = std::isalnum(c) || std::string_view("/._-").find(c) != std::string::npos;
    address += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return address;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::optional<std::string> WhyNotAFile(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT) return fmt::format("{} does not exist", path.native());
    if (error == ELOOP) return fmt::format("{} is a loop of symbolic links", path.native());
    return fmt::format("{} cannot be reached: {}", path.native(), std::strerror(error));
  }
  const char* kind = S_ISREG(status.st_mode)                              ? nullptr
                     : S_ISDIR(status.st_mode)                            ? "a folder"
                     : S_ISFIFO(status.st_mode)                           ? "a named pipe"
                     : S_ISSOCK(status.st_mode)                           ? "a socket"
                     : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                          : "no ordinary file";
  if (!kind) return std::nullopt;
  return fmt::format("{} is {}, not a file", path.native(), kind);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t mostBytes) {
  if (WhyNotAFile(path)) return std::nullopt;
  // Without blocking, and looked at again once open, in case a pipe took the file's place.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> content;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    errno = EISDIR;
  } else if (std::cmp_greater(status.st_size, mostBytes)) {
    errno = EFBIG;
  } else {
    // The size is only a hint: the file may grow or shrink while it is read.
    content.emplace().reserve(status.st_size);
    char block[16384];
    for (ssize_t count; (count = read(descriptor, block, sizeof block)) != 0;) {
      // Tested before the block is added, so `content` stays within `mostBytes`; a file of exactly
      // that size still passes.
      if (count > 0 && content->size() + count > mostBytes) {
        errno = EFBIG;
      } else if (count > 0) {
        content->append(block, count);
        continue;
      } else if (errno == EINTR) {
        continue;
      }
      // Only a failure gets here. What was read so far is dropped, so the caller gets the whole
      // file or nothing.
      content.reset();
      break;
    }
  }
  // The caller may still want the reason a read failed.
  const int error = errno;
  close(descriptor);
  errno = error;
  return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // The draft lies in the target's folder because `rename` cannot cross file systems. `mkostemp`
  // writes the name it chose over the six X's.
  std::string draft = path.native() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.native());
  // The order matters: the data must be on disk before the new name points to it, or a crash could
  // leave an incomplete file there. A failed step skips the rest, so the old file stays.
  const bool replaced = WriteAll(descriptor, content) && fsync(descriptor) == 0 &&
                        rename(draft.c_str(), path.c_str()) == 0;
  const int error = errno;
  close(descriptor);
  if (!replaced) {
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), path.native());
  }
  SyncFolder(folder);
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code pathError;
  std::error_code folderError;
  const auto inner = std::filesystem::weakly_canonical(path, pathError);
  const auto outer = std::filesystem::weakly_canonical(folder, folderError);
  if (pathError || folderError) return false;
  const auto relative = inner.lexically_relative(outer);
  // For the folder "/a/b", the path "/a/b/c" gives "c" and is inside, while "/a/bc" gives "../bc"
  // and is not, though its text starts alike. The folder itself gives "." and counts as inside.
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace tolm
