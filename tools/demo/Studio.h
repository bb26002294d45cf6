#pragma once

#include <filesystem>

#include "demo/Programme.h"

namespace tolm::demo {

/// Fills `folder` with film.mp4, thumb.jpg, still.jpg and, for external sound, a track for each
/// quarter turn: 0.m4a, 90.m4a, 180.m4a and 270.m4a.
void Produce(const DemoFilm& film, int id, const std::filesystem::path& folder);

}  // namespace tolm::demo
