#pragma once

#include "platform/engine/scene/Scene.h"

namespace tolm {

/// The input managers, the event system, and the controller with its laser and reticle.
void AddController(Scene& scene);

}  // namespace tolm
