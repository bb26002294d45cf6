#include "platform/engine/io/Paths.h"

namespace tolm::Paths {
namespace {
Folders current;
}

const std::filesystem::path& Data() { return current.data; }
const std::filesystem::path& Cache() { return current.cache; }
const std::filesystem::path& Assets() { return current.assets; }

void Use(Folders folders) {
  if (folders.assets.empty()) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    folders.assets = program.parent_path().parent_path() / "share" / "tolm";
  }
  std::filesystem::create_directories(folders.data);
  std::filesystem::create_directories(folders.cache);
  current = std::move(folders);
}

}  // namespace tolm::Paths
