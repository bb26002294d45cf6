/*
 * Moves a butterfly along a randomly chosen ellipse and beats its wings. Each frame the height,
 * between -2 and 2, also sets the speed of the WingBeat, so the wings beat fastest at the top, 4.4
 * times a second, and never slower than 1.1.
 */
#include "home/world/Butterfly.h"

#include <cmath>
#include <numbers>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"

namespace tolm {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void WingBeat::OnFrame() {
  constexpr float kBeatsPerSecond = 2.2f;
  phase = std::fmod(phase + Time::Delta() * speed * kBeatsPerSecond, 1.0f);
  // Swings between -5 and 75 degrees; the second wing takes 180 minus this, which mirrors the
  // first.
  const float lift = 35 + 40 * std::sin(2 * kPi * phase);
  Owner().Children().at(0)->transform.SetLocalRotation(Euler(0, 0, lift));
  Owner().Children().at(1)->transform.SetLocalRotation(Euler(0, 0, 180 - lift));
}

void Butterfly::OnFirstFrame() {
  radius = 6 + 10 * RandomValue();
  speed = 0.001f + 0.001f * RandomValue();
  if (RandomValue() > 0.5f) speed = -speed;
  direction = speed > 0 ? 1 : -1;
  a = 2 * kPi * RandomValue();
  vertSpeed = 2.13f + 1.43f * RandomValue();
  animation = Owner().Require<WingBeat>();
}

void Butterfly::OnFrame() {
  acc = 1.5f - std::sin(0.34f * speed);
  a += acc * speed;
  const float height = 2 * std::cos(a * vertSpeed);
  GetTransform().SetPosition({radius * std::cos(a), height, 1.33f * radius * std::sin(a)});
  GetTransform().SetRotation(Euler(0, a * direction + kPi, 0));
  animation->speed = std::max(0.5f, height);
}

}  // namespace tolm
