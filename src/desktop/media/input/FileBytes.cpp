/*
 * Serves reads at a given offset from one file stream, whose position and error flags are shared
 * state that each read sets afresh.
 */
#include "desktop/media/input/FileBytes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/io/Files.h"

namespace tolm {

FileBytes::FileBytes(const std::filesystem::path& path) {
  // Opening a pipe could block for ever.
  if (const auto why = WhyNotAFile(path)) throw std::runtime_error(*why);
  std::error_code error;
  // On failure the file stays unopened, so the check below reports both cases.
  size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  if (!error) file.open(path, std::ios::binary);
  if (!file.is_open()) throw std::runtime_error(fmt::format("{} cannot be read", path.native()));
}

int FileBytes::Read(std::int64_t offset, std::span<std::uint8_t> into, const std::stop_token&) {
  // A read that met the end leaves fail flags behind, which would make the next one fail.
  file.clear();
  file.seekg(offset).read(reinterpret_cast<char*>(into.data()), std::ssize(into));
  if (file.bad()) throw std::runtime_error("the disk cannot read the film");
  return static_cast<int>(file.gcount());
}

}  // namespace tolm
