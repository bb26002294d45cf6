#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tolm {

/// What a catalogue may be given as, for the messages that refuse another.
inline constexpr const char* kCatalogueForms =
    "an address, a catalogue.json or a folder that holds one";

/// The catalogue.json that a path, a file address or a folder stands for, when it does not exist;
/// nothing for a web address, an empty text or a catalogue that is there.
std::optional<std::filesystem::path> MissingLocalCatalogue(const std::string& where);

}  // namespace tolm
