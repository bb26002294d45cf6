#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// For a scene to bind to a quit button.
class ApplicationManager : public Component {
 public:
  void Quit() const { Application::Quit(); }
};

}  // namespace tolm
