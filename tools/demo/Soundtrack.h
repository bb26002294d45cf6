#pragma once

#include <filesystem>
#include <vector>

#include "demo/Programme.h"

namespace tolm::demo {

/// Writes the film's sound into `folder` and answers the WAV files: four for external sound, one
/// for any other.
std::vector<std::filesystem::path> RecordSoundtrack(const DemoFilm& film, int id,
                                                    const std::filesystem::path& folder);

}  // namespace tolm::demo
