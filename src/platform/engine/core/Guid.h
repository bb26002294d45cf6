#pragma once

#include <string>
#include <string_view>

namespace tolm {

/// A random GUID: lower-case hexadecimal digits in the groups 8-4-4-4-12.
std::string NewGuid();

/// 32 digits in either case, plain or grouped, perhaps in braces or parentheses and white space.
bool IsGuid(std::string_view text);

}  // namespace tolm
