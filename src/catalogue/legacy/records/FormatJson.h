#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolm::TOLM_JSON {

/// Reads a root or a film of either format, or a `TOLM_JSONDATA` whose keys are the names of its
/// fields. Empty for the text "null". Throws when the text is not JSON or does not fit.
template <class T>
std::optional<T> Parse(std::string_view json);

/// A film of either format: compact, with every key, and null for what is absent.
template <class T>
std::string Serialize(T film);

}  // namespace tolm::TOLM_JSON
