#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>

namespace tolm {

/// The bytes of a film, wherever they are.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  /// Waits for at least one byte and answers how many it read; 0 at the end. Throws when there are
  /// none to be had, and when it is told to stop waiting.
  virtual int Read(std::int64_t offset, std::span<std::uint8_t> into,
                   const std::stop_token& stop) = 0;

  /// Known after the first read, unless the server keeps it to itself.
  virtual std::optional<std::int64_t> Size() const = 0;
};

}  // namespace tolm
