#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Scene.h"

namespace tolm {

enum class LoadMode {
  Single,    ///< In place of every loaded scene.
  Additive,  ///< Beside them.
};

/// A load that runs in the background.
struct SceneLoad {
  /// While false, the load stops at a progress of 0.9.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
  Event<> completed;
};

/// The scenes that the program knows, and the loaded ones. Loads and unloads take effect at the
/// start of a frame, in the order asked, so never under the feet of the code that asked.
class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Scenes get their build index, from 0, in the order in which they are registered.
  static void Register(std::string name, Builder build);
  static const std::string& NameOf(int buildIndex);

  /// Takes effect at the start of the next frame. Throws for a name that is not registered.
  static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Takes a frame longer, and as long as its activation is held back.
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, LoadMode mode);
  static void Unload(const std::string& name);

  /// The oldest loaded scene, which receives new objects.
  static Scene& Active();
  static bool IsLoaded(const std::string& name);

  /// Raised with a scene's name once its components are created and enabled.
  static inline Event<const std::string&> Loaded;

  /// The top objects of all loaded scenes, and those kept across scenes.
  static std::vector<SceneObject*> Roots();

  /// The first active object of that name, or null. This and the next two search everything.
  static SceneObject* FindObject(std::string_view name);

  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (SceneObject* root : Roots()) {
      if (!root->ActiveSelf()) continue;
      for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }

  template <class T>
  static T* Find() {
    for (SceneObject* root : Roots()) {
      if (T* found = root->ActiveSelf() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
  }

 private:
  friend class Engine;
  friend class SceneObject;

  static Scene& Kept();
  static void CarryOutRequests();
  static void Reset();
};

}  // namespace tolm
