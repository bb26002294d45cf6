/*
 * Scatters trees, towers, motes, balloons, lanterns and jellyfish round the viewer and draws them
 * with cairo. Trees and towers are painted once onto the scenery's still layer, while the rest
 * become painters that redraw their sprites in every frame. All of them take their places from one
 * routine that hands out spots from far to near, so nearer things cover farther ones. The eye's
 * offset is read at that moment, so the scenery's eye distance must be set before anything is
 * added.
 */
#include "demo/scenery/Props.h"

#include <algorithm>
#include <array>

namespace tolm::demo {
namespace {

struct Spot {
  Billboard board;
  // The caller decides what this measures: a sprite's height against the eyes in AddFloating, a
  // tree's size in AddForest, and a factor of a tower's size in DrawTower.
  float height;
  float luck;  ///< From 0 to 1, to make each thing its own.
};

/// Places all round the viewer, the farthest first.
std::vector<Spot> Scatter(const Scenery& scenery, int count, vec2 distances, vec2 heights,
                          unsigned seed) {
  Dice dice(seed);
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    // With 900 spots between 6 and 120 metres, the first lies at about 119.9 and the last at
    // exactly 6.
    const float distance = glm::mix(distances.y, distances.x, (i + 1.0f) / count);
    // Steps of the golden angle leave no side empty.
    const float azimuth = std::remainder((count - i) * 2.39996f + dice(-0.3f, 0.3f) - 2.9f, kTurn);
    // The eye only turns the spot and has no part in the dice. An offset of 0.0325 metres turns a
    // spot 2 metres away by 0.016 radians but one at 14 metres by 0.002, which is what gives
    // depth. The braces also fix the order of the two draws, height before luck.
    spots.push_back({Billboard{azimuth, distance}.SeenFrom(scenery.EyeOffset()),
                     dice(heights.x, heights.y), dice()});
  }
  return spots;
}

/// Draws a sprite at each spot in every frame, bobbing gently. `draw` is told the sprite's own
/// phase.
void AddFloating(Scenery& scenery, std::vector<Spot> spots, float bob,
                 std::function<void(cairo_t*, const Spot&, float)> draw) {
  // The painter outlives this call, so it holds its own copies of the spots and of `draw`.
  scenery.Animate([=](Panorama& frame, float phase) {
    for (const Spot& spot : spots) {
      // Only the fraction is kept, so phases 0 and 1 still give the same picture. With luck 0.5
      // and phase 0.75, 0.75 + 3.5 leaves 0.25.
      const float own = glm::fract(phase + spot.luck * 7);
      spot.board.Sprite(frame.Pen(), spot.height + bob * std::sin(kTurn * own),
                        [&] { draw(frame.Pen(), spot, own); });
    }
  });
}

// At a distance equal to `haze` about 37% of the thing's own colour is left; the rest is the air
// just above the horizon on that side.
vec3 Faded(vec3 color, const Sky& sky, const Billboard& board, float haze) {
  return glm::mix(sky.Air(Direction(board.azimuth, 0.08f)), color,
                  std::exp(-board.distance / haze));
}

// Works on a tree of height 1 and scales it at the end. The right half runs from foot to tip and
// the left half is reversed to run back down, so the points form one closed outline. Each half
// rolls its own dice, so the sides differ.
std::vector<vec2> FirOutline(float ground, float height, Dice& dice) {
  constexpr int kBoughs = 34;
  std::vector<vec2> points;
  for (float side : {1.0f, -1.0f}) {
    std::vector<vec2> half{{0.016f, 0}};
    for (int bough = 0; bough < kBoughs; ++bough) {
      const float up = glm::mix(0.2f, 0.985f, static_cast<float>(bough) / kBoughs);
      const float reach = (1.02f - up) * dice(0.12f, 0.22f);
      // Each bough goes out along its underside to a drooping tip, then back in along the top. The
      // lowest one starts close to the trunk instead.
      half.insert(half.end(), {{bough ? reach * 0.3f : 0.012f, up},
                               {reach * 0.65f, up - reach * 0.25f},
                               {reach, up - reach * dice(0.1f, 0.25f)},
                               {reach * 0.6f, up + 0.004f}});
    }
    half.emplace_back(0, 1);
    if (side < 0) std::ranges::reverse(half);
    for (vec2 point : half) points.emplace_back(point.x * side * height, ground + point.y * height);
  }
  return points;
}

void DrawTower(cairo_t* pen, const Sky& sky, const Spot& spot, Dice& dice) {
  // The noise is read on a closed curve, so neighbouring towers rise together and there is no jump
  // where the azimuth wraps round.
  const float downtown = std::pow(
      Noise(vec2(std::cos(spot.board.azimuth) * 2 + 1, std::sin(spot.board.azimuth) * 3)), 2.0f);
  // A spot with height 300, luck 0.5 and a downtown of 0.2 gives 25 + 150 * 0.5 = 100 metres.
  const vec2 size(dice(28, 60), 25 + spot.height * spot.luck * (0.3f + downtown));
  const vec3 wall = Faded(sky.zenith * dice(0.3f, 0.8f), sky, spot.board, 3200);
  spot.board.Rectangle(pen, {-size.x / 2, 0}, size);
  // The upper storey and the mast join the same path as the wall, so one fill paints them all. The
  // storey starts a metre below the roof to leave no gap.
  if (size.y > 150) {
    spot.board.Rectangle(pen, {-size.x / 4, size.y - 1}, {size.x / 2, 14});
    spot.board.Rectangle(pen, {-1, size.y}, {2, dice(15, 55)});
  }
  Fill(pen, wall);

  const vec3 lamp = dice() < 0.7f ? Rgb(0xffcf80) : Rgb(0xa8e4ff);
  // Each floor has its own share of lit windows, at most 0.8, and is filled by itself so that its
  // windows share one brightness.
  for (float y = 4; y < size.y - 6; y += 6.5f) {
    const float lit = dice(0, 0.8f);
    for (float x = 3 - size.x / 2; x < size.x / 2 - 5; x += 5.5f) {
      if (dice() < lit) spot.board.Rectangle(pen, {x, y}, {3.6f, 3});
    }
    Fill(pen, lamp, dice(0.45f, 1));
  }
  // The upper limit of 2.99 keeps the index at 2 or below.
  const vec3 sign =
      std::array{Rgb(0xff4f9a), Rgb(0x40d8ff), Rgb(0xffb040)}[static_cast<int>(dice(0, 2.99f))];
  spot.board.Sprite(pen, 4, [&] { Glow(pen, 20, sign, 0.8f); });
}

/// The outline of a balloon one unit in radius, squeezed to `width`.
void Envelope(cairo_t* pen, double width) {
  // The path stays open at the mouth, where filling closes it with a straight line.
  cairo_move_to(pen, -0.2 * width, -1.3);
  cairo_curve_to(pen, -1.5 * width, -0.1, -1.1 * width, 1, 0, 1);
  cairo_curve_to(pen, 1.1 * width, 1, 1.5 * width, -0.1, 0.2 * width, -1.3);
}

}  // namespace

void AddForest(Scenery& scenery, const Sky& sky, const Forest& forest) {
  cairo_t* pen = scenery.Still().Pen();
  // The count is also the seed, here and in Scatter, so changing it reshuffles the whole forest.
  Dice dice(forest.count);
  for (const Spot& spot :
       Scatter(scenery, forest.count, {forest.nearest, forest.farthest}, {9, 19}, forest.count)) {
    // A clearing lets the light through.
    const float toSun = std::abs(spot.board.azimuth - std::atan2(sky.sun.x, sky.sun.z));
    // This is the angle that five metres span at the tree's distance: 0.1 radians at 50 metres.
    if (toSun < 5 / spot.board.distance) continue;
    spot.board.Outline(pen, FirOutline(forest.ground, spot.height, dice));
    Fill(pen, Faded(forest.color * (0.7f + 0.6f * spot.luck), sky, spot.board, forest.haze));
  }
}

void AddCity(Scenery& scenery, const Sky& sky, unsigned seed) {
  Dice dice(seed);
  // These heights are only factors, which DrawTower cuts down by luck and district.
  for (const Spot& spot : Scatter(scenery, 420, {650, 1900}, {150, 420}, seed)) {
    DrawTower(scenery.Still().Pen(), sky, spot, dice);
  }
}

void AddMotes(Scenery& scenery, const Motes& motes) {
  const auto spots = Scatter(scenery, motes.count, {2, 14}, {motes.lowest, motes.highest}, 5);
  // A mote climbs from half of `rise` below its spot to half above. Its light is zero at both ends
  // of its age, which hides the leap back to the start.
  AddFloating(scenery, spots, 0, [=](cairo_t* pen, const Spot& spot, float age) {
    cairo_translate(pen, 0.15f * std::sin(kTurn * (age + spot.luck)), motes.rise * (age - 0.5f));
    Glow(pen, motes.radius, motes.color, std::sin(kPi * age));
  });
}

void AddBalloons(Scenery& scenery, const Sky& sky) {
  const auto spots = Scatter(scenery, 44, {55, 520}, {-5, 60}, 3);
  AddFloating(scenery, spots, 0.3f, [=](cairo_t* pen, const Spot& spot, float) {
    const auto faded = [&](std::uint32_t hex) { return Faded(Rgb(hex), sky, spot.board, 900); };
    const vec3 color = faded(std::array<std::uint32_t, 4>{
        0xe03a3e, 0x14869c, 0xf29a1f, 0x7a45b0}[static_cast<int>(spot.luck * 3.99f)]);
    // From here one unit is 9 metres, the radius of the envelope.
    cairo_scale(pen, 9, 9);
    cairo_rectangle(pen, -0.11, -1.68, 0.22, 0.17);
    for (double x : {-0.11, 0.09}) cairo_rectangle(pen, x, -1.52, 0.02, 0.25);
    Fill(pen, faded(0x3a2418));
    bool isPale = false;
    // Each narrower envelope lies over the last in the other colour, which leaves upright stripes
    // that meet at the crown.
    for (double width : {1.0, 0.86, 0.6, 0.22}) {
      Envelope(pen, width);
      Fill(pen, isPale ? faded(0xfff0d8) : color);
      isPale = !isPale;
    }
    // The full outline again, to lay light and shade over all the stripes at once.
    Envelope(pen, 1);
    Fill(pen, cairo_pattern_create_radial(0.45, 0.45, 0, 0.2, 0.2, 1.6),
         {{0, sky.sunlight, 0.3f}, {0.4, sky.zenith, 0.05f}, {1, sky.zenith * 0.3f, 0.7f}});
  });
}

void AddLanterns(Scenery& scenery) {
  std::vector<Spot> spots = Scatter(scenery, 420, {7, 75}, {0.04f, 1}, 8);
  // The drawn height becomes a slope, so near and far lanterns fill the same range of elevations,
  // and squaring it keeps more of them low. A draw of 0.5 at 40 metres gives 0.8 + 0.25 * 40 =
  // 10.8 metres.
  for (Spot& spot : spots) spot.height = 0.8f + spot.height * spot.height * spot.board.distance;
  AddFloating(scenery, spots, 0.06f, [](cairo_t* pen, const Spot& spot, float phase) {
    // Three whole flickers fit in one loop, so its ends meet.
    Glow(pen, 1.0f, Rgb(0xff8a2a), 0.45f + 0.08f * std::sin(3 * kTurn * phase));
    cairo_rotate(pen, 0.3 * (spot.luck - 0.5));
    cairo_move_to(pen, -0.16, -0.3);
    cairo_curve_to(pen, -0.32, 0.25, -0.26, 0.34, 0, 0.35);
    cairo_curve_to(pen, 0.26, 0.34, 0.32, 0.25, 0.16, -0.3);
    Fill(pen, cairo_pattern_create_linear(0, -0.3, 0, 0.35),
         {{0, Rgb(0xfff6c8)}, {0.35, Rgb(0xffbe52)}, {1, Rgb(0xd9501c)}});
  });
}

void AddJellyfish(Scenery& scenery) {
  const auto spots = Scatter(scenery, 60, {3.5f, 22}, {-1.5f, 5}, 4);
  AddFloating(scenery, spots, 0.08f, [](cairo_t* pen, const Spot& spot, float phase) {
    const vec3 color = glm::mix(Rgb(0xff8fd0), Rgb(0x9fe8ff), spot.luck);
    const float alpha = std::exp(-spot.board.distance / 16);
    cairo_rotate(pen, 0.7 * (spot.luck - 0.5));
    Glow(pen, 0.9f, color, 0.5f * alpha);
    // The limit lies a little above 0.3 so that rounding cannot drop the last tentacle.
    for (float x = -0.3f; x < 0.31f; x += 0.1f) {
      // Without a current point the first cairo_line_to only sets the start, so no line joins one
      // tentacle to the next.
      cairo_new_sub_path(pen);
      for (float down = 0; down < 1.7f - 2 * std::abs(x); down += 0.1f) {
        // The sway grows with `down`, so the tentacle stays fixed at its root while the wave
        // travels towards its end.
        cairo_line_to(pen, x + 0.08f * down * std::sin(5 * down - kTurn * phase + 9 * x),
                      -0.1 - down);
      }
    }
    cairo_set_line_width(pen, 0.018);
    cairo_set_source_rgba(pen, color.r, color.g, color.b, 0.6 * alpha);
    cairo_stroke(pen);
    const double width = 0.42 + 0.05 * std::cos(kTurn * phase);
    cairo_move_to(pen, -width, -0.08);
    cairo_curve_to(pen, -0.42, 0.48, 0.42, 0.48, width, -0.08);
    cairo_curve_to(pen, 0.2, -0.18, -0.2, -0.18, -width, -0.08);
    Fill(pen, cairo_pattern_create_radial(0, -0.1, 0, 0, -0.1, 0.46),
         {{0, color, 0.3f * alpha}, {0.7, color, 0.75f * alpha}, {1, vec3(1), alpha}});
  });
}

}  // namespace tolm::demo
