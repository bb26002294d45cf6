#pragma once

#include "platform/engine/scene/Scene.h"

namespace tolm {

/// The message system, with its dialog and its toast.
void AddDialogs(Scene& scene);

}  // namespace tolm
