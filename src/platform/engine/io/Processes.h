#pragma once

#include <string>
#include <vector>

/// The person's other running programs.
namespace tolm::Processes {

/// The ids of those whose program file has exactly that name.
std::vector<int> Named(const std::string& name);

void Kill(int id);

}  // namespace tolm::Processes
