#pragma once

#include <filesystem>
#include <fstream>

#include "desktop/media/input/ByteSource.h"

namespace tolm {

/// The bytes of a file on this machine.
class FileBytes : public ByteSource {
 public:
  /// Throws unless `path` is a regular file that can be read.
  explicit FileBytes(const std::filesystem::path& path);

  int Read(std::int64_t offset, std::span<std::uint8_t> into, const std::stop_token&) override;
  std::optional<std::int64_t> Size() const override { return size; }

 private:
  std::ifstream file;
  std::int64_t size = 0;
};

}  // namespace tolm
