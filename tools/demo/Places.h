/*
 * Declares the scene builders, whose shared signature lets a `DemoFilm` hold any of them as its
 * `place`. `Produce` runs the chosen one once for each eye, so both runs must build the same scene
 * for the eyes to match.
 */
#pragma once

#include "demo/scenery/Scenery.h"

/// The places that the demo films show.
namespace tolm::demo::places {

// In Landscapes.cpp.
void MountainLake(Scenery& scenery);
void GoldenDunes(Scenery& scenery);
void OpenSea(Scenery& scenery);
void MistyForest(Scenery& scenery);
void Balloons(Scenery& scenery);
void RedMesas(Scenery& scenery);
void Lagoon(Scenery& scenery);
void Snowfall(Scenery& scenery);
void AboveTheClouds(Scenery& scenery);

// In Nightscapes.cpp.
void Aurora(Scenery& scenery);
void Harbour(Scenery& scenery);
void Nebula(Scenery& scenery);
void RingedPlanet(Scenery& scenery);
void Lanterns(Scenery& scenery);
void Fireflies(Scenery& scenery);
void DesertStars(Scenery& scenery);
void Jellyfish(Scenery& scenery);
void Compass(Scenery& scenery);

}  // namespace tolm::demo::places
