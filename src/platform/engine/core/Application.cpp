/*
 * Holds the program's details, frame pacing and quit flag for the whole process. Begin resets all
 * three, so a new engine does not inherit an earlier quit.
 */
#include "platform/engine/core/Application.h"

#include <atomic>

namespace tolm::Application {
namespace {

ApplicationInfo currentInfo;
FramePacing pacing;
// Atomic because workers read it while the main thread may set it.
std::atomic<bool> quitting = false;

}  // namespace

const ApplicationInfo& Info() { return currentInfo; }
void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }
FramePacing& Pacing() { return pacing; }

void Begin(ApplicationInfo info) {
  currentInfo = std::move(info);
  pacing = {};
  quitting = false;
}

}  // namespace tolm::Application
