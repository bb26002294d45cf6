#pragma once

#include <random>

namespace tolm {

/// Evenly spread from 0 up to 1. For scenery; main thread only.
inline float RandomValue() {
  static std::minstd_rand generator(std::random_device{}());
  return std::uniform_real_distribution<float>()(generator);
}

}  // namespace tolm
