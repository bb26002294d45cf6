#pragma once

#include "demo/scenery/Sky.h"

namespace tolm::demo {

struct Forest {
  vec3 color;
  float nearest = 6;
  float farthest = 120;
  float haze = 50;
  int count = 900;
  float ground = -2;  ///< Against the height of the eyes.
};

/// Small lights or specks that appear, drift and fade.
struct Motes {
  vec3 color;
  int count = 200;
  float radius = 0.05f;
  float lowest = -1.5f;
  float highest = 3;
  float rise = 0.5f;  ///< In one loop.
};

void AddForest(Scenery& scenery, const Sky& sky, const Forest& forest);
/// Towers on the horizon, all round.
void AddCity(Scenery& scenery, const Sky& sky, unsigned seed);
void AddMotes(Scenery& scenery, const Motes& motes);
void AddBalloons(Scenery& scenery, const Sky& sky);
void AddLanterns(Scenery& scenery);
void AddJellyfish(Scenery& scenery);

}  // namespace tolm::demo
