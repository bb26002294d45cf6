/*
 * Has the system pick an unused name in its temporary folder, and keeps that as the root for
 * `Write` and the clean-up.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tolm {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tolm-test-XXXXXX";
  // Replaces the X's in place, so the folder's name is known only after this call.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  // Without the error code, a failed removal would throw from the destructor and end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name,
                                        std::string_view content) const {
  const std::filesystem::path file = path / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace tolm
