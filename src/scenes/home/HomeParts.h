#pragma once

#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/search/SearchContentScript.h"
#include "home/settings/SettingsCanvasPanel.h"
#include "home/world/SphericalThumbnailPreviewManager.h"
#include "platform/engine/scene/Scene.h"

// The parts of the home scene, one to a file.

namespace tolm {

/// The height of the row above the grid, at `Theme::kCanvasDistance`.
inline constexpr float kHeaderHeight = 1.22f;

/// The dusk and the sphere for a film's still; answers what fills that sphere.
SphericalThumbnailPreviewManager& AddWorlds(Scene& scene);
CanvasBasedGrid& AddFilmGrid(Scene& scene, HomeSceneController& home);
void AddCategoryBar(Scene& scene);
void AddFilmPage(Scene& scene, SphericalThumbnailPreviewManager& preview);
SearchContentScript& AddSearch(Scene& scene);
SettingsCanvasPanel& AddSettingsPanel(Scene& scene, CanvasBasedGrid& grid);
/// The search and settings buttons, and the offline marker.
void AddToolbar(Scene& scene, SearchContentScript& search, SettingsCanvasPanel& settings);

}  // namespace tolm
