#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Puts a logo under its object.
class LogoSwapper : public Component {
 public:
  ObjectTemplate StandardLogo;

  const ObjectTemplate& GetLogo() const { return StandardLogo; }

 private:
  void OnFirstFrame() override;

  Ref<SceneObject> logo;
};

}  // namespace tolm
