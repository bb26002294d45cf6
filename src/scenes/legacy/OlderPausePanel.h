#pragma once

#include <string>

#include "player/legacy/pause/VideoPause.h"

// Templates for the widgets with a focus cursor. No scene of the app uses them.

namespace tolm {

/// A ring button with neither label nor icon yet.
CircleButton& AddCircleButton(SceneObject& parent, std::string name, Vector2 center, float radius);

VideoPause& BuildOlderPausePanel(SceneObject& object);

}  // namespace tolm
