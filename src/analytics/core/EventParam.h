#pragma once

#include <string>
#include <variant>

#include "platform/engine/core/OrderedMap.h"

namespace tolm {

using EventValue = std::variant<std::string, int, float, double>;

/// The properties of one analytics event.
using EventParam = OrderedMap<EventValue>;

/// The text itself, or the number in its shortest decimal form.
std::string ToText(const EventValue& value);

/// The text of the value for `key`; empty when there is none.
std::string TextOf(const EventParam& param, std::string_view key);

}  // namespace tolm
