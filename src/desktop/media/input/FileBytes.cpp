#include "desktop/media/input/FileBytes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tolm {

FileBytes::FileBytes(const std::filesystem::path& path) {
  // Only a regular file has a size. Opening a pipe could block for ever.
  std::error_code error;
  size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  if (!error) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    throw std::runtime_error(fmt::format("{} is missing or cannot be read", path.native()));
  }
}

int FileBytes::Read(std::int64_t offset, std::span<std::uint8_t> into, const std::stop_token&) {
  file.clear();
  file.seekg(offset).read(reinterpret_cast<char*>(into.data()), std::ssize(into));
  if (file.bad()) throw std::runtime_error("the disk cannot read the film");
  return static_cast<int>(file.gcount());
}

}  // namespace tolm
