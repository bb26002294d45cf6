#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tolm {

/// The value of the first of these environment variables that has one, or an empty text.
inline std::string FirstVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

}  // namespace tolm
