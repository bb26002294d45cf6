#pragma once

#include "platform/engine/scene/Scene.h"

namespace tolm {

/// The QA menu and the environment buttons, which remove themselves unless this is a QA build.
void AddQAControls(Scene& home);

/// The staging switch and the frame-rate overlay, which stay for the whole run where the build
/// asks for them.
void AddDebugOverlays(Scene& persistent);

}  // namespace tolm
