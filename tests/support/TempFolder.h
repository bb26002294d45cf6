#pragma once

#include <filesystem>
#include <string_view>

namespace tolm {

/// A fresh folder that is removed, with all in it, when this object ends.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

  /// Writes a file in the folder, making the folders on its way, and answers its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path;
};

}  // namespace tolm
