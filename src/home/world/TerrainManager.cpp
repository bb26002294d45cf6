/*
 * Activates the children whose TerrainItem names the wanted world and deactivates the others.
 */
#include "home/world/TerrainManager.h"

#include "home/world/SkyboxReplacer.h"

namespace tolm {

void TerrainManager::OnCreate() {
  _instance = this;
  SwitchTerrain(Terrain::QuarnWorld, true);
}

void TerrainManager::SwitchTerrain(Terrain desiredEnvironment, bool animate) {
  for (SceneObject* child : Owner().Children()) {
    // Set before SetActive, because the replacer reads the flag as it is enabled.
    if (auto* replacer = child->Get<SkyboxReplacer>()) replacer->animate = animate;
    child->SetActive(child->Require<TerrainItem>().environment == desiredEnvironment);
  }
  world = desiredEnvironment;
}

}  // namespace tolm
