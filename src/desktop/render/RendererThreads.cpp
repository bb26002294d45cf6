#include "desktop/render/RendererThreads.h"

#include <epoxy/gl.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

/// The software renderer, whose threads are called by its name, a dash and a number.
constexpr std::string_view kSoftwareRenderer = "llvmpipe";
/// The lowest priority: the drawing still gets every core that decoding leaves idle. Where the
/// kernel groups threads by session, as desktop kernels do, it weighs only against the app's own.
constexpr int kDrawingNiceness = 19;

}  // namespace

void LetDecodingGoFirst() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || !std::string_view(renderer).starts_with(kSoftwareRenderer)) return;
  const std::string drawingThread = std::string(kSoftwareRenderer) + "-";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    const auto name = ReadFile(task.path() / "comm");
    if (!name || !Trim(*name).starts_with(drawingThread)) continue;
    // Each thread has a niceness of its own; a failure only leaves it as it was.
    setpriority(PRIO_PROCESS, std::stoi(task.path().filename().string()), kDrawingNiceness);
  }
}

}  // namespace tolm
