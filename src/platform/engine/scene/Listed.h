#pragma once

#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Base of a component class `T` whose enabled instances the engine visits each frame.
template <class T>
class Listed : public Component {
 public:
  /// The active and enabled ones, in the order in which they became so.
  static const std::vector<T*>& All() { return all; }

 protected:
  void OnEnable() override { all.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(all, static_cast<T*>(this)); }

 private:
  static inline std::vector<T*> all;
};

}  // namespace tolm
