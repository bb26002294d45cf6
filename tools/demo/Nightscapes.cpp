/*
 * Builds scenes for the demo films by stacking layers in a `Scenery`, from the far sky to the near
 * things. A scene with ground hands one `Sky` to both `AddSky` and `AddLand`, because the land
 * fades into that sky's colour with distance and is lit from its `sun`. The order of the calls
 * matters: land covers pixels already in the still picture, and water reflects what was there
 * before it, so water comes last where there is any. `Compass` instead paints a test picture, with
 * named directions and a light that moves with the phase of the loop.
 */
#include <fmt/format.h>

#include "demo/Places.h"
#include "demo/scenery/Land.h"
#include "demo/scenery/Props.h"
#include "demo/scenery/Signs.h"

namespace tolm::demo::places {

void Aurora(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x030818),
                .middle = Rgb(0x081c38),
                .horizon = Rgb(0x14505c),
                .sun = Direction(2.2f, 0.5f),
                .sunRadius = 0};
  AddSky(scenery, sky);
  AddStars(scenery, 7000);
  AddAurora(scenery, Rgb(0x30ff98), Rgb(0x9038f0));
  // The snow line of 5 m lies far below the 620 m peaks, so nearly all ground above the shore is
  // white, except on the steepest slopes.
  AddLand(scenery, sky, Mountains({12.4f, 2.2f}, 620, 5, Rgb(0x1c4450), Rgb(0x284058)));
  AddWater(scenery, Rgb(0x020c18), 0.018f);
}

void Harbour(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x0a1238),
                .middle = Rgb(0x34307c),
                .horizon = Rgb(0xf06880),
                .sun = Direction(0.4f, -0.04f),
                .sunlight = Rgb(0xff8850),
                .sunRadius = 0,
                .clouds = 0.4f,
                .cloudLight = Rgb(0xa8508c),
                .cloudShade = Rgb(0x201c50)};
  AddSky(scenery, sky);
  AddCity(scenery, sky, 2);
  AddWater(scenery, Rgb(0x060a20), 0.05f);
}

void Nebula(Scenery& scenery) {
  AddNebula(scenery, Rgb(0x1c70e8), Rgb(0xff4078), 3);
  AddStars(scenery, 9000);
  AddMotes(scenery,
           {.color = Rgb(0xb8d0ff), .radius = 0.07f, .lowest = -8, .highest = 8, .rise = 0.2f});
}

void RingedPlanet(Scenery& scenery) {
  AddNebula(scenery, Rgb(0x040c28), Rgb(0x06202c), 17);
  AddStars(scenery, 8000);
  AddPlanet(scenery, Direction(0.08f, 0.1f), 0.27f);
  AddMotes(scenery,
           {.color = Rgb(0xffe8c8), .radius = 0.04f, .lowest = -8, .highest = 8, .rise = 0.2f});
}

void Lanterns(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x080c28),
                .middle = Rgb(0x1c2050),
                .horizon = Rgb(0x84404c),
                .sun = Direction(0, -0.1f),
                .sunlight = Rgb(0xc05020),
                .sunRadius = 0};
  AddSky(scenery, sky);
  AddStars(scenery, 1500);
  // No sunlight reaches these mountains, just dim skylight, which suits a sun below the horizon. A
  // snow line of 2000 m is out of reach for peaks scaled by 480 m, so they stay free of snow.
  AddLand(scenery, sky, Mountains({6.1f, 4.7f}, 480, 2000, Rgb(0x181830), vec3(0)));
  AddLanterns(scenery);
  AddWater(scenery, Rgb(0x060818), 0.03f);
}

void Fireflies(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x04102c),
                .middle = Rgb(0x0c3058),
                .horizon = Rgb(0x1c6078),
                .sun = Direction(-0.1f, 0.36f),
                .sunlight = Rgb(0x78b0d8),
                .sunRadius = 0.04f};
  AddSky(scenery, sky);
  AddStars(scenery, 2500);
  AddLand(scenery, sky, Meadow(Rgb(0x020c0c), Rgb(0x0c2c24), 80));
  AddForest(scenery, sky, {.color = Rgb(0x01080e), .nearest = 12, .haze = 90, .count = 330});
  AddMotes(scenery, {.color = Rgb(0xd8ff50), .count = 520, .radius = 0.12f, .highest = 1.6f});
}

void DesertStars(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x04061a),
                .middle = Rgb(0x101840),
                .horizon = Rgb(0x584064),
                .sun = Direction(-1.5f, 0.25f),
                .sunlight = Rgb(0x405080),
                .sunRadius = 0.014f};
  AddSky(scenery, sky);
  AddMilkyWay(scenery);
  AddStars(scenery, 16000);
  AddMotes(scenery,
           {.color = Rgb(0xc8d8ff), .radius = 0.04f, .lowest = 1, .highest = 14, .rise = 0});
  AddLand(scenery, sky, Desert({9.6f, 5.2f}, Rgb(0x0c1440), Rgb(0x3850c0)));
}

void Jellyfish(Scenery& scenery) {
  const Sky sky{.zenith = Rgb(0x28b0dc),
                .middle = Rgb(0x0858a0),
                .horizon = Rgb(0x053878),
                .sun = Direction(0.2f, 0.85f),
                .sunlight = Rgb(0xc0f8ff),
                .sunRadius = 0};
  AddSky(scenery, sky);
  // The floor swells to a little over 7 m at most, so an eye at 10 m stays above it. With a haze
  // of 35 m, some 63 percent of the colour is lost at that distance, and the floor is all but gone
  // before it ends at 150 m.
  AddLand(scenery, sky,
          {.height = [](vec2 place, int octaves) { return 7 * Billows(place / 11.0f, octaves); },
           .color = [](vec3, vec3) { return Rgb(0x083050); },
           .eyeHeight = 10,
           .farthest = 150,
           .haze = 35});
  AddSunbeams(scenery, sky.sun, Rgb(0x103440));
  AddMotes(scenery,
           {.color = Rgb(0xb0ecff), .count = 300, .radius = 0.035f, .highest = 6, .rise = 1});
  AddJellyfish(scenery);
}

void Compass(Scenery& scenery) {
  scenery.Still().Paint([](vec3 direction) {
    // The squares of a unit vector's parts add up to 1, so they serve as weights for the three
    // axis colours. Straight ahead, (0, 0, 1) gives the pure front colour.
    const vec3 share = direction * direction;
    const vec3 color = share.x * (direction.x > 0 ? Rgb(0xd0582c) : Rgb(0x1c9468)) +
                       share.y * (direction.y > 0 ? Rgb(0x4890d8) : Rgb(0x1c2038)) +
                       share.z * (direction.z > 0 ? Rgb(0x2c50d0) : Rgb(0x8c38a8));
    // A line every 15 degrees.
    const float level = std::hypot(direction.x, direction.z);
    // The remainder is the signed angle to the nearest multiple of 15 degrees. Meridians draw
    // together towards the poles, so `level` turns the angle into a true width: without it the
    // lines would fan out there.
    const float offMeridian =
        std::remainder(std::atan2(direction.x, direction.z), kPi / 12) * level;
    const float offParallel = std::remainder(std::atan2(direction.y, level), kPi / 12);
    const float line = Ramp(0.004f, 0, std::min(std::abs(offMeridian), std::abs(offParallel)));
    // The lines lighten the colour by 30 percent at most. They fade out where `level` falls from
    // 0.3 to 0.1, before the meridians run into one another overhead and underfoot.
    return vec4(glm::mix(color, vec3(1), 0.3f * line * Ramp(0.1f, 0.3f, level)), 1);
  });
  const auto label = [&](const char* text, vec3 facing, vec3 up = {0, 1, 0}) {
    AddSign(scenery, facing, up, fmt::format("<span font='Inter Bold 130px'>{}</span>", text));
  };
  label("FRONT", {0, 0, 1});
  label("RIGHT", {1, 0, 0});
  label("BACK", {0, 0, -1});
  label("LEFT", {-1, 0, 0});
  // The default up vector would be parallel to the facing here and give no orientation. These two
  // make the text upright for someone who looks up or down from the front.
  label("UP", {0, 1, 0}, {0, 0, -1});
  label("DOWN", {0, -1, 0}, {0, 0, 1});
  // A light that flashes with the sound, once a second.
  scenery.Animate([](Panorama& frame, float phase) {
    // The brightness starts near 1 at each whole second and decays to about 0.02. The small
    // addition keeps a phase that rounds to just under a whole second from landing at the dark
    // end, which would lose the first frame of the flash.
    Billboard{}.Sprite(frame.Pen(), -0.26f, [&] {
      Glow(frame.Pen(), 0.12f, vec3(1), std::exp(-4 * glm::fract(phase * kLoopSeconds + 1e-4f)));
    });
  });
}

}  // namespace tolm::demo::places
