#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Switches between the worlds around the menu. Each child of its object belongs to one.
class TerrainManager : public Component {
 public:
  enum class Terrain { QuarnWorld, PreviewDetailsWorld, UpsideDownWorld };

  static constexpr Terrain WorldPreset = Terrain::QuarnWorld;
  static Ref<TerrainManager> instance() { return _instance; }

  Terrain world = Terrain::QuarnWorld;

  void SwitchTerrain(Terrain desiredEnvironment, bool animate);

 private:
  void OnCreate() override;

  static inline Ref<TerrainManager> _instance;
};

/// The world to which a child of the `TerrainManager`'s object belongs; every child needs one.
class TerrainItem : public Component {
 public:
  TerrainManager::Terrain environment = TerrainManager::Terrain::QuarnWorld;
};

}  // namespace tolm
