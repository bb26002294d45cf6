/*
 * Turns a two-axis vector into one of four move directions, or none inside the dead zone.
 */
#include "platform/ui/pointer/UiEvents.h"

#include <cmath>

namespace tolm {

MoveEvent MoveEvent::From(Vector2 vector, float deadZone) {
  MoveEvent event;
  event.vector = vector;
  if (glm::length(vector) < deadZone) return event;
  // A tie goes to the vertical axis: (0.5, 0.5) is Up.
  if (std::abs(vector.x) > std::abs(vector.y)) {
    event.direction = vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  } else {
    event.direction = vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
  }
  return event;
}

}  // namespace tolm
