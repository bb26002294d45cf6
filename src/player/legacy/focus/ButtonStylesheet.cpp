/*
 * Animates an arc with two tweens that start each other on completion: four seconds for its end,
 * then one for its start. Each frame hands both values to the button.
 */
#include "player/legacy/focus/ButtonStylesheet.h"

#include "platform/engine/scene/Tweens.h"

namespace tolm {

void ButtonStylesheet::BuildUp() {
  // Without this the new arc would begin where the last one was eaten up.
  start = end = 0;
  Tweens::Start(*this, {.seconds = 4,
                        .onStep = [this](float value) { end = value; },
                        .onComplete = [this] { BuildDown(); }});
}

void ButtonStylesheet::BuildDown() {
  Tweens::Start(*this, {.seconds = 1,
                        .onStep = [this](float value) { start = value; },
                        .onComplete = [this] { BuildUp(); }});
}

}  // namespace tolm
