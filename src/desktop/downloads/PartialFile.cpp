#include "desktop/downloads/PartialFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

constexpr std::int64_t kFlushBytes = 16 << 20;
constexpr std::size_t kReadBytes = 1 << 20;

}  // namespace

PartialFile::PartialFile(std::filesystem::path path, bool hashed)
    : target(std::move(path)),
      part(target.native() + ".part"),
      tag(target.native() + ".tag"),
      hashed(hashed),
      validator(ReadFile(tag).value_or("")) {
  std::filesystem::create_directories(target.parent_path());
  descriptor = open(part.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  Check(descriptor >= 0);
  size = flushed = lseek(descriptor, 0, SEEK_END);
}

PartialFile::~PartialFile() {
  close(descriptor);
  // A piece without bytes would only stand in the way; after `Commit` there is none.
  if (size == 0) {
    unlink(part.c_str());
    unlink(tag.c_str());
  }
}

void PartialFile::Check(bool succeeded, int error) const {
  if (!succeeded) throw std::system_error(error, std::generic_category(), part.native());
}

bool PartialFile::CatchUp(const std::function<bool()>& stop) {
  std::string block(hashed ? kReadBytes : 0, '\0');
  for (std::int64_t done = 0; hashed && done < size;) {
    if (stop()) return false;
    const ssize_t count = pread(descriptor, block.data(), block.size(), done);
    // A file that has shrunk meanwhile ends early, which is no error of the system's.
    Check(count > 0, count == 0 ? EIO : errno);
    hash.Add({block.data(), static_cast<std::size_t>(count)});
    done += count;
  }
  return true;
}

void PartialFile::StartOver(const std::string& newValidator) {
  // The old bytes go first, so that no crash can leave them under the new tag.
  if (size > 0) Check(ftruncate(descriptor, 0) == 0 && fsync(descriptor) == 0);
  size = flushed = 0;
  hash = {};
  if (newValidator != validator) ReplaceFile(tag, newValidator);
  validator = newValidator;
}

void PartialFile::Append(std::string_view bytes) {
  if (hashed) hash.Add(bytes);
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    Check(count > 0, count == 0 ? EIO : errno);
    bytes.remove_prefix(count);
    size += count;
  }
  // Lets the disk work while the network does, which keeps the closing sync short.
  if (size - flushed >= kFlushBytes) {
    sync_file_range(descriptor, flushed, size - flushed, SYNC_FILE_RANGE_WRITE);
    flushed = size;
  }
}

void PartialFile::Commit() {
  Check(fsync(descriptor) == 0);
  std::filesystem::rename(part, target);
  SyncFolder(target.parent_path());
  std::filesystem::remove(tag);
}

}  // namespace tolm
