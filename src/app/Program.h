#pragma once

#include <functional>

#include "app/App.h"

namespace tolm {

enum class Display { Window, Offscreen };

/// What `main` does around the app: options, the data folder's lock, signals, errors and exit
/// codes, and starting over when the app asks for a restart. `run` answers the exit code.
int RunProgram(int argc, char** argv, Display display, const std::function<int(App&)>& run);

}  // namespace tolm
