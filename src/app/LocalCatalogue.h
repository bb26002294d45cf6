#pragma once

#include <optional>
#include <string>

namespace tolm {

/// What a catalogue may be given as, for the messages that refuse another.
inline constexpr const char* kCatalogueForms =
    "an address, a catalogue.json or a folder that holds one";

/// Why a path, a file address or a folder does not stand for a catalogue.json that can be read,
/// such as "/films/catalogue.json does not exist" or "… is a named pipe, not a file"; nothing for
/// a web address, an empty text or a catalogue that is there.
std::optional<std::string> WhyNoLocalCatalogue(const std::string& where);

}  // namespace tolm
