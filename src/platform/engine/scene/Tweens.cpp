/*
 * Moves numbers from one value to another over time and hands them to callbacks. Start adds a
 * tween and Step advances the live ones. Cancel and CancelAll only mark tweens as over, so
 * callbacks can use them during a step; Step removes the dead ones at its end.
 */
#include "platform/engine/scene/Tweens.h"

#include <algorithm>
#include <deque>

#include "platform/engine/core/Time.h"

namespace tolm {

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutQuad:
      // The halves mirror each other and meet at 0.5: a t of 0.25 gives 0.125, and 0.75 gives
      // 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    default:
      return t;
  }
}

namespace Tweens {
namespace {

struct Running {
  int id = 0;
  Ref<Component> owner;
  TweenRequest request;
  float elapsed = 0;
  bool over = false;

  bool IsLive() const { return !over && owner; }
};

// A deque, because callbacks start new tweens while one is being stepped.
std::deque<Running> tweens;
int lastId = 0;

void Advance(Running& tween) {
  const TweenRequest& request = tween.request;
  tween.elapsed += Time::Delta();
  const float time = tween.elapsed - request.delay;
  if (time < 0) return;
  // The margin keeps a rounding error from costing an extra step. A tween of 0 seconds is last at
  // once, so its length is not divided by.
  const bool last = time >= request.seconds - 1e-4f;
  tween.over = last;
  if (request.onStep) {
    request.onStep(
        last ? request.to
             : Lerp(request.from, request.to, Eased(request.ease, time / request.seconds)));
  }
  // The step may have destroyed the owner, so it is checked again.
  if (last && request.onComplete && tween.owner) request.onComplete();
}

}  // namespace

int Start(Component& owner, TweenRequest request) {
  tweens.push_back({++lastId, owner, std::move(request)});
  return lastId;
}

void Cancel(int id) {
  for (Running& tween : tweens) tween.over |= tween.id == id;
}

void CancelAll(const SceneObject& object) {
  for (Running& tween : tweens) tween.over |= tween.owner && &tween.owner->Owner() == &object;
}

bool IsRunning(int id) {
  return std::ranges::any_of(
      tweens, [&](const Running& tween) { return tween.id == id && tween.IsLive(); });
}

void Step() {
  // The count is fixed here, so tweens started by callbacks wait for the next Step.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    Running& tween = tweens[i];
    if (tween.IsLive()) Guarded(*tween.owner, [&] { Advance(tween); });
  }
  std::erase_if(tweens, [](const Running& tween) { return !tween.IsLive(); });
}

void Reset() { tweens.clear(); }

}  // namespace Tweens
}  // namespace tolm
