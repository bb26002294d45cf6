/*
 * Reads and writes small text files as UTF-8 or UTF-16 with the low byte first. Loading hands the
 * raw bytes to Decode, and saving passes the result of Encode to WriteIfEmpty. That function
 * locks, checks that the file is empty, writes and syncs, in this order, so that two writers
 * cannot both find it empty and write.
 */
#include "analytics/identity/FileIOService.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "analytics/settings/CreskLogger.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

std::string Decode(const std::string& bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return ToValidUtf8(bytes);
  std::u16string units;
  // Written as i + 1 < size, since size() - 1 would wrap on empty input. A lone last byte is
  // dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The bytes 0xAC 0x20 give 0x20AC. Without the casts to unsigned char, a negative 0xAC would
    // be sign-extended and overwrite the high byte.
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return FromUtf16(units);
}

std::string Encode(const std::string& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text;
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // Low byte first, as Decode expects: 0x20AC becomes 0xAC 0x20.
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

void LogSaveError(const std::filesystem::path& path, std::string_view reason) {
  CreskLogger::LogError(
      fmt::format("CRESK: ERROR when saving file: {0}, error: {1}", path.native(), reason));
}

/// False when the lock is another's or the write fails. Closing the file gives the lock back.
bool WriteIfEmpty(int descriptor, const std::string& bytes) {
  const auto length = static_cast<off_t>(bytes.size());
  // Each range starts at byte 0, so writers with contents of different lengths still collide.
  struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_len = length};
  // This lock belongs to the open file description, so it also holds between two opens in one
  // process. The call does not wait: a busy lock fails at once.
  if (fcntl(descriptor, F_OFD_SETLK, &range) != 0) return false;
  // Only now is the answer safe from another writer.
  if (lseek(descriptor, 0, SEEK_END) != 0) return true;
  // The seek left the offset at 0, the end of an empty file, so writing starts there. A short
  // write counts as a failure too.
  if (write(descriptor, bytes.data(), bytes.size()) == length && fsync(descriptor) == 0)
    return true;
  // Half an id would stay for good.
  std::ignore = ftruncate(descriptor, 0);
  return false;
}

}  // namespace

void FileIOService::CreateDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Tests the error and not the return value, which is also false when the folder already exists.
  if (error) LogSaveError(path, error.message());
}

std::string FileIOService::LoadFile(const std::filesystem::path& path, const std::string& filename,
                                    TextEncoding encoding) {
  const std::filesystem::path file = path / filename;
  std::error_code ignored;
  // A missing file is an ordinary case and is not logged.
  if (!std::filesystem::exists(file, ignored)) return "";
  // Cleared so that a value left by an earlier call is not taken for this read's reason.
  errno = 0;
  if (const auto bytes = ReadFile(file)) return Decode(*bytes, encoding);
  // Copied before the calls below can change errno.
  const int error = errno;
  // A folder or a pipe in the file's place says so; a file that is there says why it failed.
  const std::string reason =
      WhyNotAFile(file).value_or(error != 0 ? std::strerror(error) : "it cannot be read");
  CreskLogger::LogError(
      fmt::format("ERROR when loading file: {0}, error: {1}", path.native(), reason));
  return "";
}

void FileIOService::SaveFileContents(const std::string& contents, const std::filesystem::path& path,
                                     const std::string& filename, TextEncoding encoding) {
  CreateDirectory(path);
  // There is no O_TRUNC, because opening must not empty a file that another writer has filled. A
  // new file is open to its owner only.
  const int descriptor = open((path / filename).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    LogSaveError(path / filename, std::strerror(errno));
    return;
  }
  if (!WriteIfEmpty(descriptor, Encode(contents, encoding))) {
    CreskLogger::Log("IOException: Error locking kavrinId file cache.");
  }
  close(descriptor);
}

}  // namespace tolm
