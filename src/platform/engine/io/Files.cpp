#include "platform/engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace tolm {
namespace {

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;

  // The size is only a hint: the file may have been replaced since it was measured.
  std::string content;
  content.reserve(size);
  char block[16384];
  while (file.read(block, sizeof block) || file.gcount() > 0) content.append(block, file.gcount());
  if (file.bad()) return std::nullopt;
  return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  std::string draft = path.native() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.native());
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
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace tolm
