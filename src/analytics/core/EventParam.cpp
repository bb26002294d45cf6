/*
 * Turns event values into text: a string comes back unchanged, and the int 5 becomes "5".
 */
#include "analytics/core/EventParam.h"

#include <fmt/format.h>

namespace tolm {

std::string ToText(const EventValue& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::string TextOf(const EventParam& param, std::string_view key) {
  const EventValue* value = param.Find(key);
  // A missing key and a stored empty string look the same to the caller.
  return value ? ToText(*value) : "";
}

}  // namespace tolm
