#pragma once

#include <filesystem>

namespace tolm {

struct Folders {
  std::filesystem::path data;    ///< Downloads, preferences and whatever else must last.
  std::filesystem::path cache;   ///< What can be fetched again.
  std::filesystem::path assets;  ///< Read only; empty means "../share/tolm" beside the program.
};

/// The app's folders. They are fixed when the engine starts, so any thread may ask.
namespace Paths {

const std::filesystem::path& Data();
const std::filesystem::path& Cache();
const std::filesystem::path& Assets();

/// For the engine; makes the two writable folders.
void Use(Folders folders);

}  // namespace Paths
}  // namespace tolm
