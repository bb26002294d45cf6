#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

/// The whole of a regular file; empty when it cannot be read. A named pipe or a device is never
/// opened, so it cannot hold the caller. When the open or a read fails, `errno` says why: EISDIR
/// for what is no longer a regular file once open, and EFBIG for a file of more than `mostBytes`,
/// which is not read past that.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t mostBytes = SIZE_MAX);

/// The file address of `path`, made absolute, with every character beyond the plainest escaped.
std::string FileAddress(const std::filesystem::path& path);

/// Why `path` cannot be read as a file, such as "/films/a.mp4 is a named pipe, not a file";
/// nothing when it is a regular file, after any links. Looks without opening it.
std::optional<std::string> WhyNotAFile(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that a crash leaves the old content or the new,
/// never a mixture. Makes missing folders. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Makes the renamings in a folder outlast a power cut.
void SyncFolder(const std::filesystem::path& folder);

/// Whether `path` lies in `folder` once links and ".." are resolved.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace tolm
