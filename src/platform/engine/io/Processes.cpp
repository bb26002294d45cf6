#include "platform/engine/io/Processes.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/core/Strings.h"

namespace tolm {

std::vector<int> Processes::Named(const std::string& name) {
  std::vector<int> ids;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const auto id = ParseInt(entry.path().filename().native());
    if (!id || *id == getpid()) continue;
    // Not "comm", which keeps only the first fifteen characters of a name.
    const auto program = read_symlink(entry.path() / "exe", error);
    if (!error && program.filename() == name) ids.push_back(*id);
  }
  return ids;
}

void Processes::Kill(int id) { kill(id, SIGKILL); }

}  // namespace tolm
