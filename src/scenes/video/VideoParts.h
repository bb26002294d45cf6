#pragma once

#include "platform/engine/scene/Scene.h"
#include "player/AndroidVideoPlayer.h"
#include "player/VideoSceneController.h"
#include "player/next_film/AutoQueueController.h"

// The parts of the video scene, one to a file.

namespace tolm {

/// The pause panel and the signs of buffering.
void AddOverlay(Scene& scene, AndroidVideoPlayer& player);
AutoQueueController& AddNextFilmOffer(Scene& scene, VideoSceneController& coordinator);

}  // namespace tolm
