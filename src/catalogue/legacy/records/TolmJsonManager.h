#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Marks an object in a scene; it has no behaviour.
class TolmJsonManager : public Component {};

}  // namespace tolm
