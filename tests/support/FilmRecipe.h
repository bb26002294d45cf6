#pragma once

#include <filesystem>
#include <string>

namespace tolm {

/// How `ffmpeg` is to make a film. Picture and sound are filter graphs without inputs.
struct FilmRecipe {
  double seconds = 2;
  std::string picture = "testsrc2=s=128x64:r=25";
  std::string sound = "sine=440:r=48000";  ///< Empty for none.
  std::string videoCodec = "libx264 -preset ultrafast -pix_fmt yuv420p";
  std::string audioCodec = "aac";
  std::string options;  ///< Any further words for the output.

  /// The name's ending picks the container. Answers `path`.
  std::string Make(const std::filesystem::path& path) const;
};

}  // namespace tolm
