#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "desktop/films/Sha256.h"

namespace tolm {

/// A download that grows as "<target>.part" and outlasts the process. Beside it, "<target>.tag"
/// says which edition of the server's file its bytes belong to. A piece that holds no bytes when
/// this object ends is removed. Throws `std::system_error`.
class PartialFile {
 public:
  PartialFile(std::filesystem::path target, bool hashed);
  PartialFile(const PartialFile&) = delete;
  ~PartialFile();

  std::int64_t Size() const { return size; }
  /// The ETag or date that the bytes came with; empty when there was none.
  const std::string& Validator() const { return validator; }

  /// Hashes the bytes from an earlier run; call it first. False when `stop` cut it short.
  bool CatchUp(const std::function<bool()>& stop);
  void StartOver(const std::string& newValidator = "");
  void Append(std::string_view bytes);

  /// Once it is whole, and only when `hashed`.
  std::string FinishHash() { return hash.Finish(); }
  /// Syncs it and gives it the target's name.
  void Commit();

 private:
  /// Throws `error`, the system's last one unless told otherwise, when it did not succeed.
  void Check(bool succeeded, int error = errno) const;

  const std::filesystem::path target;
  const std::filesystem::path part;
  const std::filesystem::path tag;
  const bool hashed;
  int descriptor = -1;
  std::int64_t size = 0;
  std::int64_t flushed = 0;
  std::string validator;
  Sha256 hash;
};

}  // namespace tolm
