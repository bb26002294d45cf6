#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tolm {

/// While it lives, a fatal signal leaves its name in a file before it ends the program. Nothing
/// more can safely be done at that moment, so the next start reports it.
class CrashNote {
 public:
  explicit CrashNote(const std::filesystem::path& file);
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;
  ~CrashNote();

  /// The signal that ended an earlier run, if one did; the note is removed.
  static std::optional<std::string> Take(const std::filesystem::path& file);
};

}  // namespace tolm
