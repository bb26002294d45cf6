/*
 * Composes nine landscapes, each by filling a `Scenery` in layers. A place first describes its
 * sky, then adds it, and passes the same `Sky` on to land, trees and balloons, so that they can
 * agree with its light. Water and motes get only their own colours and numbers. Land is either a
 * ready-made kind or a pair of functions: one gives the height at a place on the ground for a
 * number of octaves, the other the colour at a point with its normal.
 */
#include "demo/Places.h"
#include "demo/scenery/Land.h"
#include "demo/scenery/Props.h"

namespace tolm::demo::places {

// The water is added without any shape of its own; the shore is wherever the land's heights meet
// it.
void MountainLake(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x1f4f9c),
                .middle = Rgb(0x6aa0d8),
                .horizon = Rgb(0xf6d9c4),
                .sun = Direction(-1.9f, 0.36f),
                .sunlight = Rgb(0xffd9a0),
                .clouds = 0.5f,
                .cloudLight = Rgb(0xfff0e4),
                .cloudShade = Rgb(0x94a4cc)};
  AddSky(scenery, sky);
  AddLand(scenery, sky, Mountains({3.3f, 8.1f}, 1150, 430, Rgb(0x5872a4), Rgb(0xf0b878)));
  AddWater(scenery, Rgb(0x06424e), 0.014f);
}

void GoldenDunes(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x2c4a88),
                .middle = Rgb(0xb890a0),
                .horizon = Rgb(0xffc27a),
                .sun = Direction(-0.95f, 0.24f),
                .sunlight = Rgb(0xffc060),
                .clouds = 0.25f,
                .cloudLight = Rgb(0xffd0a8),
                .cloudShade = Rgb(0xa87890)};
  // Set before the first layer is added, so that a layer which reads it finds this place's value;
  // places that set nothing keep the default.
  scenery.eyeDistance = 0.8f;
  AddSky(scenery, sky);
  AddLand(scenery, sky, Desert({4.2f, 1.3f}, Rgb(0x70546c), Rgb(0xffd898) * 0.95f));
  AddMotes(scenery, {.color = Rgb(0xffd9a0), .count = 120, .radius = 0.025f, .rise = 0.3f});
}

void OpenSea(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x1c2258),
                .middle = Rgb(0xa04a7c),
                .horizon = Rgb(0xff8a3c),
                .sun = Direction(-0.12f, 0.06f),
                .sunlight = Rgb(0xffb040),
                .sunRadius = 0.035f,
                .clouds = 0.7f,
                .cloudLight = Rgb(0xff9466),
                .cloudShade = Rgb(0x48285c)};
  AddSky(scenery, sky);
  // The only place without land, so nothing interrupts the water up to the horizon.
  AddWater(scenery, Rgb(0x101c40), 0.16f);
}

void MistyForest(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x4f9498),
                .middle = Rgb(0x7fb8a0),
                .horizon = Rgb(0xa8c890),
                .sun = Direction(0.15f, 0.33f),
                .sunlight = Rgb(0xffe9a0),
                .sunRadius = 0};
  AddSky(scenery, sky);
  AddLand(scenery, sky, Meadow(Rgb(0x0c2414), Rgb(0x3c6420), 70));
  AddForest(scenery, sky, {.color = Rgb(0x061c16), .nearest = 8, .haze = 70, .count = 420});
  // The beams take the sky's own sun direction, so moving the sun moves them too. The sky itself
  // has a sun radius of 0, which leaves the beams to show where the light comes from.
  AddSunbeams(scenery, sky.sun, Rgb(0x383014));
  AddMotes(scenery, {.color = Rgb(0xfff0b0), .radius = 0.03f});
}

void Balloons(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x3a72b8),
                .middle = Rgb(0x9cbcd8),
                .horizon = Rgb(0xffd8a8),
                .sun = Direction(1.0f, 0.22f),
                .sunlight = Rgb(0xffd080),
                .clouds = 0.3f,
                .cloudLight = Rgb(0xfff0dc),
                .cloudShade = Rgb(0xc0b4c8)};
  scenery.eyeDistance = 1.5f;
  AddSky(scenery, sky);
  // Heights are scaled by 420 and the eye is at 620, so the view stays above the peaks as long as
  // `Peaks` returns less than about 1.47. Adding 5 to both coordinates only selects another
  // stretch of the noise.
  AddLand(scenery, sky,
          {.height = [](vec2 place,
                        int octaves) { return 420 * Peaks(place / 1500.0f + 5.0f, octaves); },
           .color =
               [](vec3 point, vec3) {
                 // Noise over the ground plan, whatever the height, chooses between field and
                 // wood; the narrow ramp from 0.42 to 0.56 gives the woods fairly distinct edges.
                 const float woods = Fractal(vec2(point.x, point.z) / 160.0f, 6, 0.7f);
                 return glm::mix(Rgb(0x94a848), Rgb(0x24542c), Ramp(0.42f, 0.56f, woods));
               },
           .eyeHeight = 620,
           .farthest = 16000,
           .haze = 5500,
           .skylight = Rgb(0x6c88a8),
           .sunlight = Rgb(0xffd090)});
  AddBalloons(scenery, sky);
}

void RedMesas(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x14509c),
                .middle = Rgb(0x4f9ad0),
                .horizon = Rgb(0xf0d8c0),
                .sun = Direction(-1.9f, 0.36f),
                .sunlight = Rgb(0xffe0b0),
                .clouds = 0.45f,
                .cloudShade = Rgb(0xa4b0d0)};
  AddSky(scenery, sky);
  AddLand(scenery, sky,
          {.height =
               [](vec2 place, int octaves) {
                 // The ramp on the distance from the origin flattens the ground around the viewer.
                 // Without it a mesa, scaled to 330, could rise past the eye at 110 and shut out
                 // the view.
                 return 330 * Mesas(place / 620.0f + vec2(2, 11), octaves) *
                        Ramp(100, 700, glm::length(place));
               },
           .color =
               [](vec3 point, vec3 normal) {
                 // Height is divided by 14 and x by 500, so the noise changes some 36 times faster
                 // upwards than sideways, which draws thin, nearly level bands in the rock.
                 const float strata = Fractal(vec2(point.y / 14, point.x / 500), 4, 0.7f);
                 const float scrub =
                     Ramp(0.58f, 0.7f, Fractal(vec2(point.x, point.z) / 14.0f, 4, 0.8f));
                 // Scrub grows on level ground only: a normal with y of 0.9 leans about 26
                 // degrees, and steeper faces keep the bare strata.
                 return glm::mix(glm::mix(Rgb(0xa03c1c), Rgb(0xe89458), strata), Rgb(0x5c5c2c),
                                 scrub * Ramp(0.9f, 1, normal.y));
               },
           .eyeHeight = 110,
           .haze = 7000,
           .skylight = Rgb(0x686488),
           .sunlight = Rgb(0xe8c090)});
  AddMotes(scenery, {.color = Rgb(0xffd9a0), .count = 80, .radius = 0.02f, .rise = 0.3f});
}

void Lagoon(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x0c58c0),
                .middle = Rgb(0x40a8ec),
                .horizon = Rgb(0xd0f0f8),
                .sun = Direction(-2.2f, 0.8f),
                .sunlight = Rgb(0xfff4d8),
                .clouds = 0.55f,
                .cloudShade = Rgb(0xa8c4e4)};
  AddSky(scenery, sky);
  AddLand(scenery, sky,
          {.height =
               [](vec2 place, int octaves) {
                 const float rock = Fractal(place / 380.0f + vec2(7, 3), octaves);
                 // Rock noise above 0.58 rises into islands, and below it the second term digs the
                 // sea floor: far out, 0.48 gives 300 * -0.1 - 3 = -33. Within 350 of the origin
                 // the distance ramp removes both terms and leaves -3, so the viewer has open
                 // water around. `nearest` is the same 350, and the two should change together.
                 return (200 * Ramp(0.58f, 0.76f, rock) + 300 * (rock - 0.58f)) *
                            Ramp(350, 700, glm::length(place)) -
                        3;
               },
           .color =
               [](vec3 point, vec3) {
                 const vec3 jungle =
                     glm::mix(Rgb(0x0c3c1c), Rgb(0x5c9c30), Fractal(point / 11.0f, 3, 0.8f));
                 // Colour follows height: sand up to 4, jungle from 9, and a blend between them,
                 // so each island gets a beach along its waterline.
                 return glm::mix(Rgb(0xfff0c8), jungle, Ramp(4, 9, point.y));
               },
           .nearest = 350,
           .farthest = 4000,
           .haze = 4500,
           .skylight = Rgb(0x7898b0),
           .sunlight = Rgb(0xc0b090)});
  AddWater(scenery, Rgb(0x00c8b4), 0.07f);
}

void Snowfall(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x40589c),
                .middle = Rgb(0x94a0d4),
                .horizon = Rgb(0xf4c8d0),
                .sun = Direction(-0.25f, 0.14f),
                .sunlight = Rgb(0xffc8a8)};
  AddSky(scenery, sky);
  AddLand(scenery, sky, Meadow(Rgb(0xc4d0f8), Rgb(0xe4e8ff), 90));
  AddForest(scenery, sky,
            {.color = Rgb(0x14284c), .nearest = 20, .farthest = 190, .haze = 120, .count = 380});
  // Snow is made of motes with a negative rise, which sink where those of the dunes climb. There
  // are 900 of them, against 120 there.
  AddMotes(scenery, {.color = vec3(1), .count = 900, .radius = 0.06f, .highest = 7, .rise = -2});
}

void AboveTheClouds(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x24347c),
                .middle = Rgb(0x8c84c8),
                .horizon = Rgb(0xffc4a4),
                .sun = Direction(-0.45f, 0.11f),
                .sunlight = Rgb(0xffc880),
                .clouds = 0.2f,
                .cloudLight = Rgb(0xffc8c0),
                .cloudShade = Rgb(0xb090c0)};
  AddSky(scenery, sky);
  // The clouds are land too, with billows for hills. They are scaled to 300 under an eye at 520,
  // and coloured by height from violet in the hollows at 30 to white on the crests at 200.
  AddLand(scenery, sky,
          {.height = [](vec2 place, int octaves) { return 300 * Billows(place / 700.0f, octaves); },
           .color = [](vec3 point,
                       vec3) { return glm::mix(Rgb(0xb0a8e0), vec3(1), Ramp(30, 200, point.y)); },
           .eyeHeight = 520,
           .farthest = 16000,
           .haze = 6000,
           .skylight = Rgb(0xb8a4d4),
           .sunlight = Rgb(0xb07428)});
  AddMotes(scenery, {.color = vec3(1), .count = 120, .radius = 0.02f});
}

}  // namespace tolm::demo::places
