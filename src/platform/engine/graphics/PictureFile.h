#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tolm {

/// The most bytes that any picture may have, from a server or from this machine. A sky of
/// 8192x4096 as a good JPEG takes a tenth of it.
inline constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;

/// The bytes of a picture file. Empty, with a warning that says why, when it is no regular file,
/// cannot be read, or is larger than `kMostPictureBytes`: it is never read into memory whole. The
/// warning names the picture by `source`, as `PictureDecoder` does, or else by its path.
std::optional<std::string> ReadPicture(const std::filesystem::path& path,
                                       std::string_view source = {});

}  // namespace tolm
