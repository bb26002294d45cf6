#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The usual start of a component that lives as long as the app: the first one becomes `instance`
/// and is kept across scenes, and any later one destroys its own object. True for the first.
template <class T>
bool BecomeSingleton(Ref<T>& instance, T& self) {
  if (instance && instance.Get() != &self) {
    self.Owner().DestroyNow();
    return false;
  }
  instance = self;
  self.Owner().KeepAcrossScenes();
  return true;
}

}  // namespace tolm
