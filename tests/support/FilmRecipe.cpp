/*
 * Builds the arguments of one ffmpeg run from a recipe, leaving out the filter graph and codec of
 * a part that is empty.
 */
#include "support/FilmRecipe.h"

#include <fmt/format.h>

#include "demo/FfmpegRun.h"

namespace tolm {

std::string FilmRecipe::Make(const std::filesystem::path& path) const {
  Arguments arguments;
  if (!picture.empty()) arguments.Words("-filter_complex").One(picture).Words("-c:v " + videoCodec);
  if (!sound.empty()) arguments.Words("-filter_complex").One(sound).Words("-c:a " + audioCodec);
  std::filesystem::create_directories(path.parent_path());
  // ffmpeg applies options to the next file named, so the path comes last.
  FfmpegRun(arguments.Words(fmt::format("-t {} {}", seconds, options)).One(path)).Finish();
  return path;
}

}  // namespace tolm
