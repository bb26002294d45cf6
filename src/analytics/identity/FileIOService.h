#pragma once

#include <filesystem>
#include <string>

namespace tolm {

enum class TextEncoding { Utf8, Utf16LittleEndian };

/// The analytics library's files. Failures are logged, never thrown.
class FileIOService final {
 public:
  static void CreateDirectory(const std::filesystem::path& path);

  /// The whole file, byte-order mark included; empty when it is missing or cannot be read.
  static std::string LoadFile(const std::filesystem::path& path, const std::string& filename,
                              TextEncoding encoding = TextEncoding::Utf8);

  /// Writes only into a file that is new or empty, so that the first writer's content stands.
  static void SaveFileContents(const std::string& contents, const std::filesystem::path& path,
                               const std::string& filename,
                               TextEncoding encoding = TextEncoding::Utf8);
};

}  // namespace tolm
