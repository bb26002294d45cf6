#pragma once

#include <fmt/format.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/scene/Scenes.h"

namespace tolm {

/// The base of the permission components: at most one of each in a scene, made when first asked
/// for, and each step in the log under the class's name. None survives a scene load.
template <class T>
class OnePerScene : public Component {
 public:
  /// Null, with an error in the log, when the scene has none.
  static T* Instance() {
    if (!instance) {
      Log::Error(fmt::format("No {0} instance found. Call {0}::Create first.", Name()));
    }
    return instance.Get();
  }

  /// Makes one unless the scene has one.
  static void Create() {
    if (instance || Scenes::Find<T>()) return;
    Log::Info(fmt::format("Creating {} object", Name()));
    SceneObject::Create(Name()).template Add<T>();
  }

 protected:
  /// For `OnCreate`: true for the first; a second destroys its own object.
  bool BecomeInstance() {
    if (instance) {
      Log::Error(fmt::format("There must be only one {} object in a scene.", Name()));
      Owner().DestroyNow();
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

 private:
  static std::string Name() { return TypeName(typeid(T)); }

  static inline Ref<T> instance;
};

}  // namespace tolm
