#pragma once

#include <filesystem>

namespace tolm::demo {

/// Writes catalogue.json for the programme, whose films are in `folder` already.
void WriteCatalogue(const std::filesystem::path& folder);

}  // namespace tolm::demo
